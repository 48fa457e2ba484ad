// The car screen with cars that come from bundles, or fail to.
#include <gtest/gtest.h>

#include "car/format/SceneFile.h"
#include "engine/platform/AssetPath.h"
#include "rooms/state/RoomsBackend.h"
#include "services/bundles/BundlePacker.h"
#include "support/CarJourney.h"

namespace rivetta {

namespace {

GameSetup WithBucketAt(const std::string& address) {
  return {.settings = fmt::format(R"({{"bundles": {{"bucketUrl": "{}"}}}})", address),
          .isDeveloperMode = true};
}

// Publishes the pickup, padded to a download that has to be announced.
class CarDownload : public testing::Test {
 protected:
  // Only fills the folder. Nothing is on the server until a test calls Publish, so the first load
  // can be made to fail.
  CarDownload() {
    std::filesystem::create_directory(pickup);
    for (const auto file : {SceneFile::sceneFileName, SceneFile::modelFileName}) {
      std::filesystem::copy(AssetPath("cars/pickup") / file, pickup);
    }
    std::filesystem::copy(AssetPath("cars/classic/model.glb"), pickup / "ballast");
    RoomsBackend::instance().SetSelectedRoomIndex(1);
  }

  // Packs the folder as it is at the time of the call, so a test can change its files and publish
  // again.
  void Publish(int minAppVersion = 0) const {
    BundlePacker{.folders = {pickup}, .minAppVersion = minAppVersion}.PackInto(server.path / "vorlund_ab");
  }

  void AcceptDownload() {
    EXPECT_TRUE(game.TextOf("Dialog/Text").starts_with("Need to download ")) << game.TextOf("Dialog/Text");
    EXPECT_EQ(game.TextOf("Dialog/Ok"), "Download");
    game.Tap("Dialog/Ok");
  }

  // The order of these members matters: the other two are initialised from the server's path, and
  // the folder must outlive the game that reads from it.
  TemporaryFolder server;
  const std::filesystem::path pickup = server.path / "pickup";
  CarJourney game{WithBucketAt("file://" + server.path.string())};
};

TEST_F(CarDownload, OffersARetryUntilTheServerHasItAndLoadsItAfreshAfterAWhileAway) {
  game.OpenCarScreen();
  game.WaitFor("AssembleCarScreen/LoadFailed");
  game.Settle();
  game.Screenshot("car/retry");
  Publish();
  game.Tap("LoadFailed/Retry");
  AcceptDownload();
  game.WaitFor("IntroScreen");
  game.WorkUntilIdle();

  // Focus is given first, so that taking it away is a change even when an earlier call has left
  // the window without it.
  const auto loseFocus = [this] {
    game.world().SetFocused(true);
    game.world().SetFocused(false);
  };
  loseFocus();
  EXPECT_FALSE(game.screen().isBusy());
  game.clock->Advance(std::chrono::minutes{5});
  // Giving focus back here ends an absence of five minutes, and that brings the loading screen.
  // The call before it had no such time behind it and left the screen idle.
  loseFocus();
  EXPECT_TRUE(game.IsShown("AssembleCarScreen/Loading"));
  game.WaitUntilIdle();
}

TEST_F(CarDownload, AsksForANewerGameWhenTheManifestDoes) {
  // A version far above the game's own. The download is still offered and accepted before the
  // demand for a newer game appears.
  Publish(1000000);
  game.OpenCarScreen();
  AcceptDownload();
  game.WaitFor("AssembleCarScreen/NewVersion");
  EXPECT_EQ(game.TextOf("Dialog/Text"), "Please download the new version of this game to play this stage");
  game.Tap("Dialog/Ok");
  EXPECT_EQ(game.log.Count("show rate"), 1);
  game.Settle();
  game.Screenshot("car/new_version");
}

TEST_F(CarDownload, ASceneWithoutACarIsAFailedLoad) {
  // Without the ballast the download is too small to be announced, which is why no dialog is
  // accepted below.
  std::filesystem::remove(pickup / "ballast");
  std::filesystem::remove(pickup / SceneFile::modelFileName);
  game.OpenCarScreen();
  // One scene has no objects at all, the other a CarScene that names no car. Each pass starts from
  // the failure screen that the one before it left; the first finds it because nothing was
  // published.
  for (const char* scene : {R"({"objects": {}})", R"({"objects": {"/": {"CarScene": {}}}})"}) {
    FileSystem{}.Write(pickup / SceneFile::sceneFileName, scene);
    Publish();
    game.Tap("LoadFailed/Retry");
    game.WaitFor("AssembleCarScreen/LoadFailed");
    EXPECT_TRUE(CarsDB::instance()->Active()->rootTransform) << scene;
  }
}

}  // namespace

}  // namespace rivetta
