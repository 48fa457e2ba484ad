// Plays with the shipped templates, and leaves pictures in the build's screens folder.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "DressedBoard.h"
#include "engine/Engine.h"
#include "engine/platform/AssetPath.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "match3/model/level/LevelDB.h"
#include "match3/view/effects/LightingBolt.h"
#include "match3/view/effects/Match3ParticleSystem.h"
#include "match3/view/pieces/ChipBehaviour.h"
#include "match3/view/powerups/FlyingPieceBehaviour.h"
#include "match3/view/powerups/FlyingSaucerBehaviour.h"
#include "match3/view/powerups/HammerAnimationBehaviour.h"

namespace rivetta::NXMatch3 {

namespace {

// The most that one frame of any picture may take.
constexpr int mostDrawCalls = 45;

void Photograph(std::string_view name) {
  // A fixed colour keeps the background the same from picture to picture.
  World::current().FindComponent<Camera>()->backgroundColor = Color::Hex(0x1F3F52);
  // The frame is prepared before the screenshot, so its draw calls are checked for each picture
  // taken.
  EXPECT_LE(Engine::current().PrepareFrame().drawCalls, mostDrawCalls) << name;
  const auto file = AssetPath().parent_path() / "screens" / fmt::format("pieces_{}.png", name);
  EXPECT_TRUE(Engine::current().Screenshot().SavePng(file));
}

void ExpectNothingLeftOver(const TestBoard& board) {
  EXPECT_THAT(Showing<Match3ParticleSystem>(board), testing::IsEmpty());
  EXPECT_THAT(Showing<LightingBolt>(board), testing::IsEmpty());
  EXPECT_THAT(Showing<FlyingPieceBehaviour>(board), testing::IsEmpty());
  EXPECT_THAT(Showing<FlyingSaucerBehaviour>(board), testing::IsEmpty());
  // Cells without a chip and chips that can't be matched by colour are left out, since the number
  // is compared with that of the ChipBehaviour views. A view that outlived its chip makes the
  // counts differ, and so does a chip without one.
  const auto holdsColorChip = [](const Slot* slot) { return slot->chip() && slot->chip()->canFormColorMatches(); };
  EXPECT_EQ(std::ssize(Showing<ChipBehaviour>(board)),
            std::ranges::count_if(board.board().sortedSlotsUpdateList, holdsColorChip));
}

TEST(Gallery, ShowsEveryPiece) {
  LevelDefinition level = DrawLevel({"R G B+gen Y P O * - | @ ^ R+monsterchip B+out0",
                                     "R+# G+#2 B+#3 .+# .+#2 .+#3 R+chain G+chain2 B+net Y+ice P+ice2 O+ice3 G+bubble",
                                     "R+basket G+basket2 B+basket3 bunny+basket .+basket rock rock1 rock2 bunny bunny1 bunny2 ginger Y+in1",
                                     "cookie cookie1 cookie2 moves2 hat hatbomb3 hatrocket hatmissile12 R+pot G+slate .+slate2+buried P _",
                                     "R+belt> G+belt> B+beltv Y+wall>^ P+jump O R+monster9 G _ _ _ Y _",
                                     "Y+belt^ P+belt< O+belt< R _ G B Y _ _ _ B R+out1",
                                     "G+exit B+exit Y P R O+in0 G R _ _ _ O G"});
  // The drawing leaves columns 8 to 10 of the three lowest rows empty to make room for it.
  level.monsterElements.elements.push_back({{8, 2}, {3, 3}, ItemColor::Blue, 25});
  for (SlotDefinition& cell : level.slots) {
    // The jump cell keeps the gravity settings that the drawing gave it. So do the lowest row and
    // the last column, which the next line leaves out.
    if (cell.position.y == 2 && cell.position.x == 4) continue;
    if (cell.position.y > 0 && cell.position.x < 12) cell.gravitySettings = DrawLevel({"R+fall"}).slots[0].gravitySettings;
  }
  level.generatorSlotSettings = {{.chipSettings = {{ChipType::Bomb}, {ChipType::BunnyChip}}}};
  // Points the B+gen cell at the only entry of the list above.
  level.GetSlot({2, 6})->generatorSettings.slotGeneratorSetupIndex = 0;
  TestBoard board{level, Dressed()};
  board.Hit({8, 3});
  board.Wait(0.4f);
  Photograph("all");

  board.game().CreateHammerAnimationBehaviour()->Init(PowerupType::PowerHammer);
  for (int x = 0; x < 13; x += 2) {
    for (const int y : {3, 5}) {
      // The grid of hits takes no account of the level's shape, so there may be no slot at a
      // position.
      if (Slot* slot = board.game().GetSlot({x, y})) slot->OnDestroySlot(std::make_shared<SlotDestroyParams>());
    }
  }
  board.Wait(0.2f);
  Photograph("breaking");
}

TEST(Gallery, EveryPowerupAndCombinationPlaysAndClearsUpAfterItself) {
  const struct {
    const char *name, *moved, *met;
  } moves[] = {
      {"match", "R", "P"},
      {"rocket", "-", "O"},
      {"bomb", "*", "O"},
      {"missile", "^", "O"},
      {"disco", "@", "B"},
      {"two_rockets", "-", "|"},
      {"rocket_bomb", "|", "*"},
      {"two_bombs", "*", "*"},
      {"two_missiles", "^", "^"},
      {"missile_bomb", "^", "*"},
      {"disco_rocket", "@", "-"},
      {"two_discos", "@", "@"},
  };
  for (const auto& [name, moved, met] : moves) {
    SCOPED_TRACE(name);
    // The two pieces under test lie side by side at (3, 4) and (4, 4), in the middle of a 9 x 9
    // board.
    TestBoard board{DrawLevel({"B Y P G B Y P G B",
                               "P G B Y P G B Y P",
                               "Y P G B R P G B Y",
                               "G B Y P R B Y P G",
                               fmt::format("B Y P {} {} Y P G B", moved, met),
                               "P G B Y R G B Y P",
                               "Y P G B Y P G B Y",
                               "G B Y P G B Y P G",
                               "B Y P G B Y P G B"}),
                    Dressed()};
    board.Step();
    board.Press({3, 4});
    board.DragTo({4, 4});
    // The first picture is taken with the piece still held, the second shortly after the release,
    // while the effects are playing.
    board.Wait(0.7f);
    Photograph(fmt::format("{}_held", name));
    board.Release();
    board.Wait(0.22f);
    Photograph(name);
    board.Settle();
    // Effects may outlast the settling of the board, so they get time to fade before the check.
    board.Wait(1.2f);
    // Press, drag and release together must count as one move.
    EXPECT_EQ(board.movesMade(), 1);
    ExpectNothingLeftOver(board);
  }
}

TEST(Gallery, ShippedLevelsLeaveNoStrayViews) {
  // The true count isn't known until the first pass has read it, so it starts at 1 to let that
  // pass run.
  for (std::size_t index = 0, count = 1; index < count; ++index) {
    LevelDefinition level;
    {
      // The levels are read while this small board exists. It is gone before the real one is
      // built, which is why the level is copied out.
      const TestBoard bare{"R"};
      count = std::min<std::size_t>(LevelDB::instance()->levels.size(), 15);
      level = LevelDB::instance()->levels.at(index);
    }
    SCOPED_TRACE(level.name);
    TestBoard::Setup setup = Dressed();
    setup.params.isAIPlayer = true;
    TestBoard board{level, setup};
    board.game().isShuffleEnabled = true;
    // A level may end before the sixth move, and then no more would come.
    board.StepUntil([&] { return board.movesMade() >= 6 || board.board().isGameEnded; });
    // Moves have to stop first, or the board might never come to rest.
    board.game().initParams->isAIPlayer = false;
    board.board().isInteractionSuspended = true;
    board.StepUntil([&] { return board.game().isBoardFullySettled(); });
    // Leaves time for whatever is still playing on a settled board.
    board.Wait(4);
    ExpectNothingLeftOver(board);
  }
}

}  // namespace

}  // namespace rivetta::NXMatch3
