// What a home screen has to say after a part or an object was bought.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rivetta {

struct ProgressMessageList {
  // How complete the car or room was, and is now, from 0 to 1.
  struct ProgressChange {
    float fromProgress = 0;
    float toProgress = 0;
  };

  std::optional<ProgressChange> progressChange{};  // shown with the last message
  std::vector<std::string> messageList{};
};

}  // namespace rivetta
