// The social profiles of the player, of friends who play and of friends who can be invited.
#pragma once

#include "messages/Record.h"
#include "messages/backend/CloudSyncData.h"

namespace rivetta::ProtoModels {

struct FBPlayerProfile {
  struct Picture {
    struct Data {
      PROTO_EXTENSIBLE_RECORD(Data);
      // Written even when false, so an encoded Data has at least the bytes 08 00.
      PROTO_REQUIRED_FIELD(1, bool, is_silhouette);
      PROTO_FIELD(2, std::optional<std::string>, url);
      // A width or height of 0 is not written and cannot be told from an unknown one.
      PROTO_FIELD(3, int32_t, width);
      PROTO_FIELD(4, int32_t, height);
    };

    PROTO_EXTENSIBLE_RECORD(Picture);
    PROTO_FIELD(1, std::optional<Data>, data);
  };

  PROTO_EXTENSIBLE_RECORD(FBPlayerProfile);
  PROTO_FIELD(1, std::optional<std::string>, id);
  PROTO_FIELD(2, std::optional<std::string>, name);
  // Absence is possible at three levels: no picture, a picture without data, and data without a
  // url. Check each before going deeper.
  PROTO_FIELD(3, std::optional<Picture>, picture);
};

struct FriendsProfiles {
  struct FriendProfileData {
    // A type apart from FBPlayerProfile::Picture, so the two do not assign to each other. A width
    // or height that arrives here is kept only as unknown fields.
    struct Picture {
      struct Data {
        PROTO_EXTENSIBLE_RECORD(Data);
        PROTO_REQUIRED_FIELD(1, bool, is_silhouette);
        PROTO_FIELD(2, std::optional<std::string>, url);
      };

      PROTO_EXTENSIBLE_RECORD(Picture);
      PROTO_FIELD(1, std::optional<Data>, data);
    };

    PROTO_EXTENSIBLE_RECORD(FriendProfileData);
    PROTO_FIELD(1, std::optional<std::string>, id);
    PROTO_FIELD(2, std::optional<std::string>, name);
    PROTO_FIELD(3, std::optional<Picture>, picture);
    // The same record as in a cloud snapshot, but in a bare list, so GetFile, which takes a whole
    // CloudSyncData, does not apply to it.
    PROTO_FIELD(4, std::vector<CloudSyncData::CloudSyncFile>, files);
  };

  PROTO_EXTENSIBLE_RECORD(FriendsProfiles);
  PROTO_FIELD(1, std::optional<std::string>, myId);
  PROTO_FIELD(2, std::optional<std::string>, myName);
  // Borrows the friends' picture type, which must therefore be declared above.
  PROTO_FIELD(3, std::optional<FriendProfileData::Picture>, myPicture);
  PROTO_FIELD(4, std::vector<FriendProfileData>, profiles);
};

struct InvitableFriends {
  struct InvitableFriend {
    // Declares the same tags as the picture in FriendsProfiles, yet it is a separate C++ type; a
    // field added to one does not reach the other.
    struct Picture {
      struct Data {
        PROTO_EXTENSIBLE_RECORD(Data);
        PROTO_REQUIRED_FIELD(1, bool, is_silhouette);
        PROTO_FIELD(2, std::optional<std::string>, url);
      };

      PROTO_EXTENSIBLE_RECORD(Picture);
      PROTO_FIELD(1, std::optional<Data>, data);
    };

    PROTO_EXTENSIBLE_RECORD(InvitableFriend);
    PROTO_FIELD(1, std::optional<std::string>, id);
    PROTO_FIELD(2, std::optional<std::string>, name);
    PROTO_FIELD(3, std::optional<Picture>, picture);
  };

  PROTO_EXTENSIBLE_RECORD(InvitableFriends);
  // A list here, whereas `data` inside Picture is a single record.
  PROTO_FIELD(1, std::vector<InvitableFriend>, data);
};

}  // namespace rivetta::ProtoModels
