/*
 * Checks what the views of pieces, obstacles and board elements show: their scale, place,
 * direction, drawing order and sprites. Most tests build a one-cell or two-cell board, call a view
 * or the game directly and read the resulting transforms or renderers. Boards are centred on the
 * origin with cells one unit wide, which is where the expected positions come from. Those that
 * involve an animation step the board until the moment of interest.
 */
#include <gmock/gmock.h>

#include "DressedBoard.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "match3/model/obstacles/blockers/IceBlocker.h"
#include "match3/view/effects/Match3Particles.h"
#include "match3/view/elements/BeltArrow.h"
#include "match3/view/elements/JumpRampBehaviour.h"
#include "match3/view/elements/PipeBehaviour.h"
#include "match3/view/elements/SpecialGeneratorBehaviour.h"
#include "match3/view/obstacles/IceBehaviour.h"
#include "match3/view/pieces/ChipBehaviour.h"
#include "match3/view/powerups/HammerAnimationBehaviour.h"
#include "match3/view/powerups/RocketPieceBehaviour.h"
#include "match3/view/powerups/SeekingMissileBehaviour.h"

namespace rivetta::NXMatch3 {

namespace {

using testing::Contains;
using testing::Not;

// Keeps duplicates, which the obstacle test relies on to notice two layers showing at once. A
// renderer that is showing must have a sprite.
std::vector<std::string> SpritesShowing(const TestBoard& board) {
  std::vector<std::string> names;
  for (const auto* renderer : Showing<SpriteRenderer>(board)) names.push_back(renderer->sprite->name);
  return names;
}

// Scales multiply and positions add, each channel being kept apart so that one animation doesn't
// overwrite another. Here x is 2 * 1.2 * 0.5 = 1.2 and y is 2 * 1.2 * 1 = 2.4, while the position
// is 3 + 0.25 across and 0.1 up.
TEST(PieceView, ComposesItsChannels) {
  TestBoard board{{"R"}, Dressed()};
  TransformBehaviour& view = ViewAt(board, {0, 0});
  view.SetLocalScale({2, 2, 1});
  view.SetShowMatchActionLocalScale({1.2f, 1.2f, 1});
  view.SetWobbleLocalScale({0.5f, 1, 1});
  view.SetSlotOffsetPosition({0, 0.1f, 0});
  view.SetLocalPotentialMatchOffsetPosition({0.25f, 0, 0});
  view.SetLocalPosition({3, 0, 0});
  EXPECT_TRUE(IsNear(view.scalerTransform->localScale(), {1.2f, 2.4f, 1}));
  EXPECT_TRUE(IsNear(view.scalerTransform->position(), {3.25f, 0.1f, 0}));
}

// The view takes order 10 and its descendants 11, 12 and 13, the grandchild coming after its
// parent. Resetting brings back the view's own cloth, but the flowers keep the layer and order
// they were given.
TEST(PieceView, SortsChildrenAboveItselfAndRestoresOnlyItsOwnOrder) {
  TestBoard board{{"R"}, Dressed()};
  TransformBehaviour& view = ViewAt(board, {0, 0});
  TransformBehaviour* flowers[3];
  for (auto& flower : flowers) flower = board.game().CreateGrowingElementPieceBehaviour();
  view.AddChild(flowers[0]);
  view.AddChild(flowers[1]);
  flowers[1]->AddChild(flowers[2]);
  const Renderer& cloth = *view.gameObject().GetComponentInChildren<MeshRenderer>();
  const Sorting atRest = cloth.sorting();

  // Has to come before the new layer is set, as the reset returns to what was saved here.
  view.SaveSortingLayerSettings();
  view.SetSortingLayer(7, 10);
  EXPECT_EQ(cloth.sorting(), (Sorting{7, 10}));
  view.ResetSortingLayerSettings();
  EXPECT_EQ(cloth.sorting(), atRest);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(flowers[i]->spriteRenderers[0]->sorting(), (Sorting{7, 11 + i}));
}

// Each hit must swap the sprite for the next in the list, and the last hit must leave none.
// Several hits may share a sprite: the empty box with five layers shows box_empty_3 for the first
// three, then 2 and 1.
TEST(PieceView, ObstaclesShowOneLayerAndLeaveWithTheirLast) {
  const struct {
    const char* cell;
    std::vector<std::string> layers;
  } cases[] = {
      {"R+#3", {"box_3", "box_2", "box_1"}},
      {".+#5", {"box_empty_3", "box_empty_3", "box_empty_3", "box_empty_2", "box_empty_1"}},
      {"R+ice2", {"ice_2", "ice_1"}},
      {"R+chain2", {"chain_2", "chain_1"}},
      {"rock1", {"rock_2", "rock_1"}},
      {"cookie1", {"cookie_2", "cookie_1"}},
      {"R+basket2", {"basket_2", "basket_1"}},
      {"R+net", {"net"}},
  };
  for (const auto& [cell, layers] : cases) {
    SCOPED_TRACE(cell);
    TestBoard board{{cell}, Dressed()};
    // Three letters are enough to tell one obstacle's sprites from the chip's and are common to
    // all its layers, so Times(1) also catches an old layer that stays behind a new one.
    const auto isLayer = testing::StartsWith("board/" + layers[0].substr(0, 3));
    for (const std::string& layer : layers) {
      EXPECT_THAT(SpritesShowing(board), Contains("board/" + layer));
      EXPECT_THAT(SpritesShowing(board), Contains(isLayer).Times(1));
      board.SlotAt({0, 0}).OnDestroySlot(std::make_shared<SlotDestroyParams>(SlotDestroyParams{.isHitByBomb = true}));
      // Lets the hit play out, so that the next round looks at the new layer and its hit lands on
      // it.
      board.Settle();
    }
    EXPECT_THAT(SpritesShowing(board), Not(Contains(isLayer)));
  }
}

// Both pieces of ice get the same extra graphic for a red chip. It fits the chip at {0, 0}, which
// is hidden as long as the ice is there, but not the blue one beside it.
TEST(PieceView, IceMayHideTheChipThatItsGraphicStandsFor) {
  TestBoard board{{"R+ice B+ice"}, Dressed()};
  for (const int x : {0, 1}) {
    auto* ice = board.Find<IceBlocker>({x, 0})->GetComponentBehaviour<IceBehaviour>();
    ice->graphics.insert(ice->graphics.begin(), {.types = {{ChipType::Chip, ItemColor::Red}}});
    // The ice was set up before its list changed, so it has to choose its graphic again.
    ice->Init(board.ChipAt({x, 0}), 1);
  }
  EXPECT_FALSE(ViewAt(board, {0, 0}).gameObject().activeSelf());
  EXPECT_TRUE(ViewAt(board, {1, 0}).gameObject().activeSelf());
  board.Hit({0, 0});
  EXPECT_TRUE(ViewAt(board, {0, 0}).gameObject().activeSelf());
}

TEST(PieceView, DirectedPiecesFaceTheirWay) {
  TestBoard board{{"R"}, Dressed()};
  Match3Game& game = board.game();
  for (const IntVector2 direction : IntVector2::upDownLeftRight) {
    SCOPED_TRACE(direction.ToString());
    const Vec3 way = direction.ToVector3();
    auto* rocket = game.CreateRocketPiece();
    rocket->SetDirection(direction);
    // A rocket turns only for the horizontal directions. Up and down share one rotation, with the
    // rotator's down side pointing up, and show the vertical widgets instead.
    EXPECT_TRUE(IsNear(-rocket->rotatorTransform->up(), direction.y == 0 ? way : axis::up));
    EXPECT_EQ(rocket->verticalWidgets[0]->activeSelf(), direction.y != 0);

    auto* missile = game.CreateSeekingMissile();
    missile->SetDirection(direction);
    // Unlike the rocket, the missile turns for all four directions.
    EXPECT_TRUE(IsNear(-missile->rotatorTransform->up(), way));

    auto* ramp = game.GetPool(PieceType::JumpRamp)->pool.Next<JumpRampBehaviour>();
    ramp->Init(Vec3(0), direction);
    EXPECT_TRUE(IsNear(ramp->rotator->right(), way));

    auto* pipe = game.CreatePipeDontAddToSlot();
    // The same pipe is set up twice, so the second call must replace the side chosen by the first.
    // For a way to the right, an exit has its transform on the left and an entrance on the right.
    for (const bool isExit : {true, false}) {
      pipe->Init(Vec3(0), way, isExit);
      EXPECT_TRUE(IsNear(Normalized(pipe->exitTransform->position()), isExit ? -way : way));
    }
  }
}

// The four belts form a clockwise loop. The arrow that starts in the top left cell points right;
// one move carries it to the top right cell, where the belt runs down.
TEST(PieceView, BeltArrowsTurnWithTheBelt) {
  TestBoard board{{"R+belt> G+beltv", "B+belt^ Y+belt<"}, Dressed()};
  board.Step();
  // Found by position once and then kept, so that the check after the move is about the same arrow
  // and not about whichever one has taken its place.
  const GameObject* arrow = nullptr;
  for (const auto* each : Showing<BeltArrow>(board)) {
    if (IsNear(each->gameObject().position(), {-0.5f, 0.5f, 0})) arrow = &each->gameObject();
  }
  ASSERT_TRUE(arrow);
  EXPECT_TRUE(IsNear(arrow->right(), axis::right));
  board.game().OnUserMadeMove();
  board.Wait(1.5f);
  EXPECT_TRUE(IsNear(arrow->right(), axis::down));
}

// Two icons share 0.9, so each is 0.45 wide. The row is centred on 0, which puts the second icon
// between 0 and 0.45.
TEST(PieceView, AGeneratorSharesItsWidthAmongItsIcons) {
  TestBoard board{{"R"}, Dressed()};
  auto* generator = board.game().GetPool(PieceType::SpecialGenerator)->pool.Next<SpecialGeneratorBehaviour>(true);
  generator->availableSize = 0.9f;
  generator->Init({.chipSettings = {{ChipType::Chip, ItemColor::Blue}, {ChipType::Bomb}}});
  ASSERT_EQ(generator->pool.usedObjects.size(), 2u);
  const Bounds second = generator->pool.usedObjects[1]->GetComponent<SpriteRenderer>()->bounds();
  EXPECT_NEAR(second.min.x, 0, 0.001f);
  EXPECT_NEAR(second.max.x, 0.45f, 0.001f);
}

TEST(PieceView, TheDestroyClipScalesTheChipAndGivesItsParticlesBack) {
  TestBoard board{{"R"}, Dressed()};
  // Handles, because the chip's object is destroyed below: a handle then reads as false, where a
  // plain pointer would dangle.
  const Handle chip = &ViewAt<ChipBehaviour>(board, {0, 0});
  const Handle burst = board.game().particles->CreateParticles(Vec3(0), PositionType::OnDestroyChip);
  // Noted before the clip starts, since starting it moves the particles under the chip.
  const GameObject* home = burst->parent();
  chip->StartChipDestroyAnimation(burst);
  EXPECT_TRUE(burst->IsChildOf(chip->gameObject()));
  board.Step(4);
  EXPECT_GT(ViewAt(board, {0, 0}).localScale().x, 1.1f);

  board.ChipAt({0, 0})->RemoveFromGame();
  board.Step();
  EXPECT_FALSE(chip);
  // The particles must leave the chip before it is destroyed, or they would be destroyed along
  // with it.
  EXPECT_EQ(burst->parent(), home);
}

TEST(PieceView, TheHammersHeadIsOnItsCellAtTheHit) {
  TestBoard board{{"R"}, Dressed()};
  auto* hammer = board.game().CreateHammerAnimationBehaviour();
  hammer->Init(PowerupType::Hammer);
  // The small allowance keeps rounding in the summed step times from pushing the stop one step
  // past the hit.
  board.StepUntil([&] { return hammer->animationTime() >= hammer->timeWhenHammerHit() - 0.001f; });
  // A point in the icon's own space. At the hit it must lie within 0.15 of the origin, the centre
  // of the board's single cell.
  constexpr Vec3 face{-0.625f, 0.5f, 0};
  EXPECT_TRUE(IsNear(hammer->hammerIcon->TransformPoint(face), Vec3(0), 0.15f));
  board.StepUntil([&] { return hammer->animationNormalizedTime() >= 1; });
}

}  // namespace

}  // namespace rivetta::NXMatch3
