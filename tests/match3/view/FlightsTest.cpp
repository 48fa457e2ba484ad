/*
 * Tests what flies across the board: collected goals, coins, buried pieces, score popups, carried
 * powerups and flowers, and also chips in a teleporter. A flight is either an action started
 * directly or the result of hitting a cell. The tests then step the board and check where the view
 * ends, when the model changes and that no view is left over. What counts towards goals, moves or
 * coins must change on arrival and not before, and the cells involved stay locked for as long as
 * the flight needs them.
 */
#include <gmock/gmock.h>

#include "DressedBoard.h"
#include "engine/core/Random.h"
#include "engine/text/TextRenderer.h"
#include "match3/game/ActionManager.h"
#include "match3/model/obstacles/spreading/GrowingElementChip.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/PhaseClock.h"
#include "match3/view/elements/PipeBehaviour.h"
#include "match3/view/flights/AnimateCarryPiece.h"
#include "match3/view/flights/AnimateGrowingElementOnChip.h"
#include "match3/view/flights/CollectBurriedElementAction.h"
#include "match3/view/flights/CollectCoinAction.h"
#include "match3/view/flights/CollectGoalAction.h"
#include "match3/view/flights/CollectPointsAction.h"

namespace rivetta::NXMatch3 {

namespace {

using testing::ElementsAre;

template <class Settings>
Settings& Tuning(const Settings& settings) {
  // Lets a test change settings that the game hands out as read-only. This is defined only if the
  // object behind the reference isn't itself const.
  return const_cast<Settings&>(settings);
}

// A screen whose goals and moves counter lie off the board.
class ScreenWithWidgets : public HeadlessLevelScreen {
 public:
  explicit ScreenWithWidgets(const TestBoard& board) : inner(board.game().gameScreen), game(board.game()) {
    goalWidget->SetPosition({-6, 3, 0});
    movesLabel->SetPosition({-6, -2, 0});
    // The old screen has been kept in inner by now and is put back on destruction. The board must
    // outlive this object, so tests declare it after the board.
    game.gameScreen = this;
  }
  ~ScreenWithWidgets() override { game.gameScreen = inner; }

  const std::shared_ptr<StageState>& stageState() const override { return inner->stageState(); }
  GameObject* GoalWidget(const GoalBase*) override { return goalWidget; }
  GameObject* movesCountLabel() override { return movesLabel; }

  // The order of these members matters: the widgets are created through game, which has to be set
  // before them.
  LevelScreen* inner;
  Match3Game& game;
  GameObject* goalWidget = &game.gameObject().AddChild("goal");
  GameObject* movesLabel = &game.gameObject().AddChild("moves");
};

// Steps until the view is gone.
Vec3 LastPlaceOf(Handle<TransformBehaviour> view, TestBoard& board) {
  Vec3 place{0};
  board.StepUntil([&] {
    // Recorded at each check while the view exists, so what remains is its place just before it
    // vanished. A view that is gone from the start gives the origin.
    if (view) place = view->gameObject().position();
    return !view;
  });
  return place;
}

void Hit(TestBoard& board, IntVector2 cell) {
  board.SlotAt(cell).OnDestroySlot(std::make_shared<SlotDestroyParams>());
}

TEST(PhaseClock, ItsTwoFormsDifferByOneStep) {
  std::vector<float> shown, shownThroughEnd;
  for (PhaseClock phase(1); phase.Advance(0.5f);) shown.push_back(phase.progress());
  for (PhaseClock phase(1); phase.AdvanceThroughEnd(0.5f);) shownThroughEnd.push_back(phase.progress());
  for (PhaseClock phase(0); phase.Advance(0.5f);) shown.push_back(phase.progress());
  // Length 1 shows 0.5 and 1 and then ends. Length 0 still gets one step, with progress 0 and not
  // the result of 0 / 0.
  EXPECT_THAT(shown, ElementsAre(0.5f, 1, 0));
  // This form shows the end once more before it stops.
  EXPECT_THAT(shownThroughEnd, ElementsAre(0.5f, 1, 1));
}

TEST(GoalFlight, FreesItsCellEarlyAndCountsOnlyOnArrival) {
  TestBoard board{"R"};
  auto& tuning = Tuning(CollectGoalAction::settings());
  tuning.timeToLockSlot = tuning.scaleUpDuration = tuning.bombDuration = 0.25f;
  tuning.travelDuration = 0.5f;
  ActionManager actions;
  const auto flight = actions.Start<CollectGoalAction>(CollectGoalAction::CollectGoalParams{
      .chip = Shared(board.ChipAt({0, 0})), .game = &board.game(), .chipSlot = &board.SlotAt({0, 0}), .collectMoreMovesCount = 3});
  // The chip leaves its cell as soon as the flight starts.
  EXPECT_FALSE(board.ChipAt({0, 0}));

  actions.OnUpdate(0.25f);
  // The lock lasts 0.25, but at exactly that time it still holds; the next update releases it.
  EXPECT_TRUE(board.SlotAt({0, 0}).isChipGeneratorSuspended());
  actions.OnUpdate(0.25f);
  EXPECT_FALSE(board.SlotAt({0, 0}).isChipGeneratorSuspended());
  actions.OnUpdate(0.25f);
  // Growing for 0.25 and travelling for 0.5 have just used up 0.75. The flight has arrived but
  // finishes only in the next update, for which no time at all is enough.
  EXPECT_EQ(board.board().collectedAdditionalMoves, 0);
  actions.OnUpdate(0);
  EXPECT_EQ(board.board().collectedAdditionalMoves, 3);
  EXPECT_FALSE(flight->isAlive);
}

TEST(GoalFlight, EndsOnTheGoalTheMovesCounterOrTheMonster) {
  TestBoard board{{"R _ moves1 _ B _ B+monster2"}, Dressed({Collect(ItemColor::Red, 5)})};
  const ScreenWithWidgets screen(board);
  // Seven cells put x = 6 at 3, where the monster is. Red is the goal, the second piece adds
  // moves, and blue, which no goal asks for, feeds the monster.
  const std::pair<int, Vec3> flights[] = {{0, {-6, 3, 0}}, {2, {-6, -2, 0}}, {4, {3, 0, 0}}};
  for (const auto& [x, target] : flights) {
    // Fetched before the hit, because the cell no longer leads to the view afterwards.
    const Handle view = &ViewAt(board, {x, 0});
    Hit(board, {x, 0});
    EXPECT_TRUE(IsNear(LastPlaceOf(view, board), target)) << x;
  }
  EXPECT_EQ(board.Remaining(), 4);
  EXPECT_EQ(board.board().collectedAdditionalMoves, 2);
}

TEST(CoinFlight, EachCoinCountsOnItsOwnArrival) {
  TestBoard board{{"R"}, Dressed()};
  board.ChipAt({0, 0})->carriesCoins = 3;
  Hit(board, {0, 0});
  for (int coins = 1; coins <= 3; ++coins) {
    board.StepUntil([&] { return board.board().currentCoins >= coins; });
    // The wait ends at the first step that reaches the number, so two coins landing together would
    // fail here.
    EXPECT_EQ(board.board().currentCoins, coins);
  }
  EXPECT_THAT(Showing<TransformBehaviour>(board), testing::IsEmpty());
}

TEST(BuriedFlight, ReachesItsGoalEitherWayAndDrawsTheSameWithoutViews) {
  std::vector<std::uint32_t> nextDraws;
  for (const bool hasViews : {true, false}) {
    for (const bool jumps : {false, true}) {
      // Nothing on the board is blue, so the second goal stays open throughout.
      TestBoard::Setup setup = Dressed({Collect(ChipType::BurriedElement), Collect(ItemColor::Blue, 9)});
      setup.params.isHudDissabled = !hasViews;
      TestBoard board{{"R+slate+buried"}, setup};
      const ScreenWithWidgets screen(board);
      Tuning(CollectBurriedElementAction::settings()).useJump = jumps;
      Hit(board, {0, 0});
      for (TransformBehaviour* view : Showing<TransformBehaviour>(board)) {
        if (view->gameObject().name != "buried picture") continue;
        EXPECT_TRUE(IsNear(LastPlaceOf(view, board), {-6, 3, 0}));
        // LastPlaceOf has stepped the board, so other views in the list may be gone and must not
        // be touched.
        break;
      }
      board.Settle();
      EXPECT_EQ(board.Remaining(), 0);
      // Reads where the shared random sequence has got to. Neither hiding the views nor jumping
      // may use more or fewer draws, or the same level would play differently.
      nextDraws.push_back(random::Generator().Next());
    }
  }
  EXPECT_THAT(nextDraws, testing::Each(nextDraws.front()));
}

TEST(ScorePopup, ScoresAMatchByWhatItMakesAndWhatItCollects) {
  const struct {
    Rows rows;
    ItemColor wanted;
    bool hasViews;
    int score;
  } cases[] = {
      {{"G R B Y", "R B R G"}, ItemColor::Purple, true, 60},
      {{"G R B Y", "R B R R"}, ItemColor::Purple, true, 4 * 100},
      {{"G R B Y", "R B R R"}, ItemColor::Red, true, 4 * 60},
      {{"G R B Y", "R B R G"}, ItemColor::Purple, false, 0},
  };
  for (const auto& [rows, wanted, hasViews, score] : cases) {
    TestBoard::Setup setup = Dressed({Collect(wanted, 50)});
    setup.params.isHudDissabled = !hasViews;
    TestBoard board{DrawLevel(rows), setup};
    board.Swap({1, 1}, {1, 0});
    EXPECT_EQ(board.board().userScore, score);
    EXPECT_THAT(Showing<TextRenderer>(board), testing::IsEmpty());
  }
}

TEST(ScorePopup, CascadesEarnUpToSixTimesAndOneDestroyEarnsOnce) {
  CollectPointsAction::InitArguments popup;
  // The factor is held between 1 and 6: no matches still give 60, and 7 give 6 * 60 = 360. The
  // popup is reused, so each call must set the count and not add to it.
  for (const auto& [matches, count] : {std::pair{0, 60}, {1, 60}, {2, 120}, {6, 360}, {7, 360}}) {
    popup.SetCount(60, matches);
    EXPECT_EQ(popup.count, count);
  }

  TestBoard board{{"R"}, Dressed()};
  SlotDestroyParams destroy;
  destroy.chipBlockersDestroyed = 1;
  // Both calls report the same destroy, and together they may earn only one score of 30.
  CollectPointsAction::OnBlockerDestroy(&board.SlotAt({0, 0}), &destroy);
  CollectPointsAction::OnSlotDestroy(&board.SlotAt({0, 0}), &destroy);
  board.Settle();
  EXPECT_EQ(board.board().userScore, 30);
}

TEST(CarryFlight, FreezesItsDestinationUntilThePowerupIsThere) {
  TestBoard board{{"hat R"}, Dressed()};
  const auto flight = board.board().actionManager.Start<AnimateCarryPiece>(
      AnimateCarryPiece::InitArguments{&board.game(), ChipType::Bomb, {0, 0}, &board.SlotAt({1, 0})});
  while (flight->isAlive) {
    // Until the powerup lands, the old chip must stay and nothing else may destroy it.
    ASSERT_TRUE(board.SlotAt({1, 0}).isDestroySuspended());
    ASSERT_EQ(board.PieceAt({1, 0}), 'R');
    board.Step();
  }
  board.Settle();
  EXPECT_EQ(board.PieceAt({1, 0}), '*');
  // The hat and the new bomb; the views of the replaced chip and of the carried piece are gone.
  EXPECT_EQ(Showing<TransformBehaviour>(board).size(), 2u);
}

TEST(FlowerFlight, KeepsTheChipThatItWasSentToUnlessToldToConvertIt) {
  for (const bool converts : {false, true}) {
    TestBoard board{{"R"}, Dressed()};
    board.board().actionManager.Start<AnimateGrowingElementOnChip>(AnimateGrowingElementOnChip::InitArguments{
        .game = &board.game(), .itemColor = ItemColor::Blue, .chipToConnectTo = Shared(board.ChipAt({0, 0})), .destinationSlot = &board.SlotAt({0, 0}), .forceConvertChip = converts});
    board.Settle();
    // The flower is blue and the chip red, so the letter shows whether the chip took the flower's
    // colour.
    EXPECT_EQ(board.PieceAt({0, 0}), converts ? 'B' : 'R');
    const GameObject& flower = board.ChipAt({0, 0})->growingElementGraphics->gameObject();
    // Being a child of the chip's view makes the flower move along with it.
    EXPECT_TRUE(flower.IsChildOf(ViewAt(board, {0, 0}).gameObject()));
  }
}

TEST(FlowerFlight, ThatFindsNoFreeCellLeavesNothingBehind) {
  TestBoard board{{"pot R"}, Dressed()};
  const auto pot = Shared(board.Find<GrowingElementChip>({0, 0}));
  const std::size_t shown = Showing<TransformBehaviour>(board).size();
  // R is the only chip that can take a flower, so the second flight has nowhere to go.
  for (int flower = 0; flower < 2; ++flower) {
    board.board().actionManager.Start<AnimateGrowingElementOnChip>(AnimateGrowingElementOnChip::InitArguments{
        .game = &board.game(), .itemColor = ItemColor::Red, .growingElement = pot});
  }
  board.Settle();
  EXPECT_TRUE(board.ChipAt({1, 0})->hasGrowingElement);
  // One more view than before: the flower that found its place. The other must have removed its
  // own.
  EXPECT_EQ(Showing<TransformBehaviour>(board).size(), shown + 1);
}

TEST(Teleporter, SwellsEachPipeInTurnAndHandsBackSpareTime) {
  TestBoard board{{"R _ G"}, Dressed()};
  PipeSettings& tuning = Match3Settings::instance().pipeSettings;
  tuning.gravity = 4;
  tuning.minVelocity = 0;
  PipeBehaviour* in = board.game().CreatePipeDontAddToSlot();
  PipeBehaviour* out = board.game().CreatePipeDontAddToSlot();
  const TransformBehaviour& view = ViewAt(board, {0, 0});
  TeleporterAnimation passage;
  passage.StartMove({&board.game(), board.ChipAt({0, 0}), 1, in, {0, 0}, IntVector2::down, out, {2, 0}, IntVector2::right});

  EXPECT_EQ(passage.OnUpdate({0, 0.25f}).leftOverDeltaTime, 0);
  // The chip started at (-1, 0) and is half a cell down into the first pipe. It is squeezed across
  // its direction of travel, here along x, while the pipe widens.
  EXPECT_EQ(view.localPosition(), Vec3(-1, -0.5f, 0));
  EXPECT_EQ(view.scalerTransform->localScale(), Vec3(0.9f, 1, 1));
  EXPECT_EQ(in->scaler->localScale().x, 1.05f);

  // The first pipe needs only 0.125 of this 0.5, and the rest is handed back for the caller to
  // spend on the next stage.
  EXPECT_EQ(passage.OnUpdate({0, 0.5f}).leftOverDeltaTime, 0.375f);
  EXPECT_EQ(passage.OnUpdate({1, 0.125f}).leftOverDeltaTime, 0);
  // Coming out to the right, the chip is half a cell short of its destination at x = 1, and the
  // squeeze is now along y.
  EXPECT_EQ(view.localPosition(), Vec3(0.5f, 0, 0));
  EXPECT_EQ(view.scalerTransform->localScale(), Vec3(1, 0.9f, 1));
  EXPECT_EQ(in->scaler->localScale().x, 1);
  EXPECT_EQ(out->scaler->localScale().x, 1.05f);

  passage.OnUpdate({1, 1});
  EXPECT_FALSE(passage.isActive());
  EXPECT_EQ(view.scalerTransform->localScale(), Vec3(1));
}

}  // namespace

}  // namespace rivetta::NXMatch3
