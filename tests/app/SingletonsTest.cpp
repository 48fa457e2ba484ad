/*
 * Checks how three kinds of singleton come to life and end: the plain one, the one that lives on a
 * game object and the one read from a resource. The small types below count or change a number
 * during set-up, so that a second Init or an instance left over from the previous run shows in
 * that number. The rest covers starting and quitting the application and the choice of the active
 * config.
 */
#include <gmock/gmock.h>

#include "app/config/ConfigBase.h"
#include "app/config/NXApplication.h"
#include "app/config/NXDebug.h"
#include "app/singletons/BehaviourSingleton.h"
#include "app/singletons/Singleton.h"
#include "support/HeadlessGame.h"

namespace rivetta {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Counter : SingletonInit<Counter> {
  // Goes through instance() while the instance is still being set up, so that call must return
  // this same object and not begin another Init.
  void Init() override { ++instance().inits; }
  int inits = 0;
};

namespace Inner {

struct Manager : BehaviourSingletonInit<Manager> {
  void Init() override { ++instance()->inits; }
  int inits = 0;
};

struct Catalogue : AssetSingleton<Catalogue> {
  // Runs after the fields are read: a size of 4 in the resource becomes 8.
  void UpdateData() override { instance()->size *= 2; }
  int size = 0;
  RIVETTA_FIELDS(size)
};

}  // namespace Inner

using Inner::Catalogue;
using Inner::Manager;

TEST(Singletons, InitOnceAndStartCleanAfterARestart) {
  HeadlessGame game{{.replacements = {{"Inner.Catalogue", R"({"size": 4})"}}}};
  for (int run = 0; run < 2; ++run) {
    // The increment leaves 2 behind, so finding 1 in the second run proves a new instance.
    EXPECT_EQ(Counter::instance().inits++, 1);
    EXPECT_EQ(Counter::instance().inits, 2);
    EXPECT_EQ(Manager::instance()->inits++, 1);
    EXPECT_EQ(Manager::instance()->inits, 2);
    EXPECT_EQ(Catalogue::instance()->size++, 8);
    EXPECT_EQ(Catalogue::instance()->size, 9);
    game.Restart();
  }
}

TEST(AssetSingleton, AFailedLoadIsNotTriedAgain) {
  HeadlessGame game;
  EXPECT_FALSE(Catalogue::instance());
  // The resource is there now, but the first failure is remembered and the answer stays null.
  ResourceStore::current().overrides.Replace("Inner.Catalogue", "{}");
  EXPECT_FALSE(Catalogue::instance());
  EXPECT_GT(NXApplication::instance()->currentVersion, 0);
}

TEST(BehaviourSingleton, IsNamedForItsTypeAndSurvivesSceneLoads) {
  HeadlessGame game;
  game.world().LoadScene("First", LoadMode::Single, [](Scene&) {});
  const Handle manager{Manager::instance()};
  game.world().LoadScene("Second", LoadMode::Single, [](Scene&) {});
  // The frame lets a pending destruction take effect before the handle is tested.
  game.Step();
  ASSERT_TRUE(manager);
  EXPECT_EQ(Manager::instance(), manager.get());
  EXPECT_EQ(manager->gameObject().name, "Inner.Manager");
}

TEST(BehaviourSingleton, TakesTheOneInTheSceneWithoutInit) {
  HeadlessGame game;
  const auto& placed = game.AddRoot("Placed").AddComponent<Manager>();
  EXPECT_EQ(Manager::instance(), &placed);
  // Init belongs to instances that instance() makes itself; one found in the scene keeps a count
  // of 0.
  EXPECT_EQ(placed.inits, 0);
  EXPECT_EQ(game.log.Count("[Singleton] Using instance already created: Placed"), 1);

  game.Restart();
  const auto& first = game.AddRoot("First").AddComponent<Manager>();
  game.AddRoot("Second").AddComponent<Manager>();
  game.log.ExpectError("never be more than 1 singleton");
  EXPECT_EQ(Manager::instance(), &first);
}

TEST(BehaviourSingleton, IsMadeAgainOnlyInDeveloperMode) {
  for (const bool isDeveloperMode : {false, true}) {
    HeadlessGame game{{.isDeveloperMode = isDeveloperMode}};
    Destroy(Manager::instance()->gameObject());
    game.Step();
    EXPECT_EQ(Manager::instance() != nullptr, isDeveloperMode);
    EXPECT_EQ(game.log.Count("Instance 'Inner.Manager' already destroyed"), isDeveloperMode ? 0 : 1);
  }
}

TEST(BehaviourSingleton, OnceMarkedAsQuittingItIsNotHandedOut) {
  HeadlessGame game;
  ASSERT_TRUE(Manager::instance());
  Manager::SetApplicationIsQuitting(true);
  EXPECT_FALSE(Manager::instance());
  EXPECT_EQ(game.log.Count("Instance 'Inner.Manager' already destroyed"), 1);
}

TEST(Application, TellsOfTheQuitOnceAndThenMakesNothingNew) {
  struct Witness : Component {
    explicit Witness(std::string& story) : story(story) {}
    void OnApplicationQuit() override { story += "quit "; }
    // Asking for a manager during teardown shows whether one can still be made. Developer mode is
    // on in this test, where a destroyed manager would otherwise be made again.
    void OnDestroy() override { story += Manager::instance() ? "made" : "refused"; }
    std::string& story;
  };
  // Declared before the game, so it outlives the Witness that holds a reference to it.
  std::string story;
  HeadlessGame game{{.isDeveloperMode = true}};
  game.AddRoot("Witness").AddComponent<Witness>(story);
  game.application().Quit();
  game.Step();
  game.Stop();
  EXPECT_EQ(story, "quit refused");
}

TEST(Application, SaysWhyItCannotStartAndCanThenBeStartedAgain) {
  HeadlessGame game;
  const auto expectRefusal = [&game](GameSetup setup, const char* reason) {
    game.setup = std::move(setup);
    EXPECT_THAT([&] { game.Restart(); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
  };
  expectRefusal({.replacements = {{"Config", "null"}}}, "Config.json is missing");
  expectRefusal({.overlays = {{"Config", R"({"coinsCap": "lots"})"}}}, "Config.json: coinsCap");
  expectRefusal({.settings = "{"}, "settings.json");

  std::filesystem::remove_all(game.dataFolder);
  // A plain file under the folder's name keeps the folder from being created.
  game.disk->Write(game.dataFolder, "a file in the way");
  expectRefusal({}, "cannot create");
  game.disk->Remove(game.dataFolder);
  EXPECT_NO_THROW(game.Start());
}

TEST(ConfigBase, FollowsActiveConfigOneStep) {
  // An empty or unknown name leaves the main config in force. Second is followed, but the
  // activeConfig inside it is not, so Third is not reached.
  for (const auto& [active, expected] :
       {std::pair{"", "Rivetta"}, {"Missing", "Rivetta"}, {"Second", "second"}}) {
    HeadlessGame game{{.overlays = {{"Config", fmt::format(R"({{"activeConfig": "{}"}})", active)}},
                       .replacements = {{"Second", R"({"appName": "second", "activeConfig": "Third"})"},
                                        {"Third", R"({"appName": "third"})"}}}};
    EXPECT_EQ(ConfigBase::instance().printAppName(), expected);
  }
}

TEST(ConfigBase, DeveloperSwitchesActOnlyInDeveloperMode) {
  for (const bool isDeveloperMode : {false, true}) {
    HeadlessGame game{
        {.overlays = {{"Config", R"({"fakePlayerId": true, "playerId": "7", "matchServerApp": "m"})"}},
         .isDeveloperMode = isDeveloperMode}};
    NXDebug::DebugLog(42);
    EXPECT_EQ(game.log.Count("42"), isDeveloperMode ? 1 : 0);
    EXPECT_EQ(ConfigBase::instance().isFakePlayerIdOn(), isDeveloperMode);
    EXPECT_EQ(ConfigBase::instance().GetMatchServerAppName(), isDeveloperMode ? "mtesting" : "m");
  }
}

TEST(ConfigBase, EscapesTheValuesOfSupportLinks) {
  const ConfigBase config{.suggestionUrl = "idea", .bugReportUrl = "bug"};
  // An empty player id leaves its parameter out altogether.
  EXPECT_EQ(config.GetBugReportUrl("Ann", "App", ""), "bug?player_name=Ann&game=App");
  // The values are percent-encoded as UTF-8: ë becomes %C3%AB, the space %20, & %26 and = %3D,
  // while the hyphen stays.
  EXPECT_EQ(config.GetSuggestionUrl("Zoë & I", "a-b", "7=7"),
            "idea?player_name=Zo%C3%AB%20%26%20I&game=a-b&player_id=7%3D7");
}

}  // namespace
}  // namespace rivetta
