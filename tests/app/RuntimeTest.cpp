/*
 * Drives the clock, the random provider, the install identifiers and the pointer handler, mostly
 * through a HeadlessGame whose frames, clock and disk the test controls. Step runs frames of a
 * chosen length, Advance moves the clock without a frame, and Restart begins a new run over the
 * same data folder. What lasts from one run to the next is therefore what was written to the disk.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "app/input/InputHandler.h"
#include "app/runtime/NXUID.h"
#include "app/runtime/RandomProvider.h"
#include "app/runtime/RealTime.h"
#include "services/storage/NXFileIO.h"
#include "support/HeadlessGame.h"
#include "support/Printers.h"

namespace rivetta {
namespace {

using namespace std::chrono_literals;

TEST(RealTime, IgnoresTheTimeScaleAndLeavesAPauseOutOfItsDelta) {
  HeadlessGame game;
  frame::SetTimeScale(0);
  EXPECT_EQ(RealTime::deltaTime(), 0);
  game.Step(1, 2);
  EXPECT_FLOAT_EQ(RealTime::deltaTime(), 2);

  const DateTime frameTime = RealTime::frameDateTime();
  game.world().SetPaused(true);
  // These 30 seconds pass without a frame. The next plain delta leaves them out and is 0.25, while
  // the one that ignores the pause counts them: 30 + 0.25 = 30.25.
  game.clock->Advance(30s);
  game.world().SetPaused(false);
  EXPECT_EQ(RealTime::frameDateTime(), frameTime);
  game.Step(1, 0.25f);
  EXPECT_FLOAT_EQ(RealTime::deltaTime(), 0.25f);
  EXPECT_FLOAT_EQ(RealTime::deltaTimeIgnoreApplicationPause(), 30.25f);
}

TEST(RealTime, AnswersZeroAndThePresentOnceItsClockIsGone) {
  HeadlessGame game;
  // The result is dropped: the call is here so that the _RealTime object exists to be destroyed.
  RealTime::time();
  Destroy(game.world().FindObject("_RealTime"));
  game.Step(2);
  EXPECT_EQ(RealTime::time(), 0);
  EXPECT_EQ(RealTime::deltaTime(), 0);
  EXPECT_EQ(RealTime::deltaTimeIgnoreApplicationPause(), 0);
  EXPECT_EQ(RealTime::frameDateTime(), DateTime::UtcNow());
  EXPECT_FALSE(game.world().FindObject("_RealTime"));
}

TEST(RandomProvider, ASeedReplaysItsDraws) {
  const auto draw = [](int seed) {
    RandomProvider provider;
    provider.SetSeed(seed);
    // The seed is read through a new provider, so the value set on the other one must be shared.
    // Braces evaluate from left to right, which keeps the two draws in order.
    return std::array{provider.Range(0, 1000), provider.Range(0, 1000), RandomProvider{}.seed()};
  };
  EXPECT_EQ(draw(-42), draw(-42));
  EXPECT_NE(draw(-42)[0], draw(43)[0]);
  EXPECT_EQ(draw(-42)[2], -42);
}

TEST(InstallIds, LastAcrossRestartsUntilThePrivateOneIsReset) {
  HeadlessGame game;
  const std::string publicId = NXUID::InstallId();
  const std::string privateId = NXUIDPrivate::InstallId();
  EXPECT_NE(publicId, privateId);
  EXPECT_EQ(game.disk->Read(game.dataFolder / "nxuid.txt"), publicId);

  // Only the private identifier is renewed. The restart after it shows that both now come from
  // storage.
  NXUIDPrivate::Reset();
  const std::string renewed = NXUIDPrivate::InstallId();
  game.Restart();
  EXPECT_EQ(NXUID::InstallId(), publicId);
  EXPECT_EQ(NXUIDPrivate::InstallId(), renewed);
  EXPECT_NE(renewed, privateId);
}

TEST(InstallIds, AnEmptyFileCountsAsMissing) {
  HeadlessGame game;
  NXFileIO::instance().WriteText("nxuid.txt", "");
  const std::string id = NXUID::InstallId();
  EXPECT_EQ(id.size(), 36u);
  EXPECT_EQ(NXFileIO::instance().ReadText("nxuid.txt"), id);
}

TEST(InstallIds, AFailedReadIsRetriedAndAFailedWriteIsSurvived) {
  HeadlessGame game;
  const std::string stored = "0123abcd-4567-4def-89ab-cdef01234567";
  NXFileIO::instance().WriteText("nxuid.txt", stored);
  game.disk->FailFrom(0);
  // The stored identifier cannot be read, so the answer is empty and is not kept: after Heal the
  // same call finds the stored one. The private one has no file yet, so it is made, and it stays
  // the same although its write failed.
  EXPECT_EQ(NXUID::InstallId(), "");
  const std::string unsaved = NXUIDPrivate::InstallId();
  game.disk->Heal();
  EXPECT_EQ(NXUID::InstallId(), stored);
  EXPECT_EQ(unsaved.size(), 36u);
  EXPECT_EQ(NXUIDPrivate::InstallId(), unsaved);
}

// Each text is left in the file alone, as when the preference copy is gone. Only an identifier of the shape
// that the game makes is taken; anything else gives way to a new one, with a warning.
TEST(InstallIds, AreTakenFromAFileOnlyInTheShapeThatTheGameWrites) {
  const std::string guid = "0123abcd-4567-4def-89ab-cdef01234567";
  // The rows in upper case and without hyphens are 36 characters long as well, so length alone
  // does not let a text through.
  const struct {
    std::string name;
    std::string text;
    bool isTaken;
  } cases[] = {
      {"long, with a line break and markup", std::string(100'000, 'a') + "\n&admin=1 <x>", false},
      {"a line break after it", guid + "\n", false},
      {"upper case", "0123ABCD-4567-4DEF-89AB-CDEF01234567", false},
      {"no hyphens", "0123abcd45674def89abcdef01234567xxxx", false},
      {"the game's own", guid, true},
  };
  const std::pair<std::string_view, std::string (*)()> ids[] = {
      {NXUID::filePath, NXUID::InstallId}, {NXUIDPrivate::filePath, NXUIDPrivate::InstallId}};
  for (const auto& row : cases) {
    for (const auto& [file, installId] : ids) {
      SCOPED_TRACE(fmt::format("{}: {}", file, row.name));
      HeadlessGame game;
      game.Stop();
      game.disk->Write(game.dataFolder / file, row.text);
      game.Start();
      const std::string id = installId();
      EXPECT_EQ(id == row.text, row.isTaken);
      EXPECT_EQ(id.size(), guid.size());
      EXPECT_EQ(NXFileIO::instance().ReadText(file), id);
      EXPECT_EQ(game.log.Count("holds no identifier of the kind that the game makes"), row.isTaken ? 0 : 1);
      game.Restart();
      EXPECT_EQ(installId(), id);
    }
  }
}

TEST(InputHandler, ClicksForAPressThatIsShortAndStill) {
  struct Case {
    float moved;
    int frames;
    float frameSeconds;
    bool isClick;
  };
  HeadlessGame game;
  auto& handler = game.AddRoot("Area").AddComponent<InputHandler>();
  std::optional<Vec2> click;
  handler.onClick.Connect(handler, [&](Vec2 position) { click = position; });

  // Six units of movement still make a click and seven do not. Time alone does not decide: 31
  // frames of 0.01 s, or 0.31 s, are too long, while two of 0.25 s, or 0.5 s, are not.
  for (const auto& [moved, frames, frameSeconds, isClick] : {Case{6, 10, 0.01f, true},
                                                             {7, 0, 0, false},
                                                             {0, 31, 0.01f, false},
                                                             {0, 2, 0.25f, true},
                                                             {0, 3, 0.25f, false}}) {
    const Vec2 release{100 + moved, 50};
    handler.OnPointerDown({.position = {100, 50}});
    game.Step(frames, frameSeconds);
    handler.OnPointerUp({.position = release});
    // The exchange empties click, so that the result of one row cannot carry over into the next.
    EXPECT_EQ(std::exchange(click, {}), isClick ? std::optional(release) : std::nullopt)
        << moved << " " << frames;
  }
}

TEST(InputHandler, TracksFingersInTheOrderFirstSeen) {
  InputHandler handler;
  // Finger 7 is seen first and keeps that place after it lifts, so it comes before finger 2
  // although 2 is down earlier the second time.
  handler.OnPointerDown({.pointerId = 7});
  handler.OnPointerUp({.pointerId = 7});
  handler.OnPointerDown({.pointerId = 2});
  handler.OnPointerDown({.pointerId = 7});
  handler.OnDrag({.pointerId = 2, .position = {3, 4}});
  ASSERT_EQ(handler.DownPointers().size(), 2u);
  EXPECT_EQ(handler.FirstDownPointer()->pointerId, 7);
  EXPECT_EQ(handler.Position(2), Vec2(3, 4));
  EXPECT_TRUE(handler.IsUp(9));

  handler.Clear();
  EXPECT_FALSE(handler.IsAnyDown());
}

}  // namespace
}  // namespace rivetta
