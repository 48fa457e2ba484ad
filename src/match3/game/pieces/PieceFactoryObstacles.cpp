// Everything that a cell can hold besides a chip.
#include "match3/game/Match3Game.h"
#include "match3/game/pieces/PieceFactory.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/MovingElement.h"
#include "match3/model/obstacles/blockers/BasketBlocker.h"
#include "match3/model/obstacles/blockers/IceBlocker.h"
#include "match3/model/obstacles/blockers/NetMatchOrDestroyNextToLock.h"
#include "match3/model/obstacles/blockers/RockBlocker.h"
#include "match3/model/obstacles/blockers/SnowCover.h"
#include "match3/model/obstacles/blockers/WallBlocker.h"
#include "match3/model/obstacles/bubbles/BubblesPieceBlocker.h"
#include "match3/model/obstacles/buried/SlotBurriedElement.h"
#include "match3/model/obstacles/buried/SlotColorSlate.h"
#include "match3/model/obstacles/conveyor/ConveyorBeltBoardComponent.h"
#include "match3/model/obstacles/conveyor/ConveyorBeltPlate.h"
#include "match3/model/obstacles/conveyor/EmptyConveyorSpace.h"
#include "match3/model/obstacles/hats/MagicHat.h"
#include "match3/model/obstacles/hats/MagicHatBomb.h"
#include "match3/model/obstacles/lights/LightSlotComponent.h"
#include "match3/model/obstacles/spreading/GrowingElementChip.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/conveyor/ConveyorBeltBehaviour.h"
#include "match3/view/elements/GrowingElementBehaviour.h"
#include "match3/view/elements/JumpRampBehaviour.h"
#include "match3/view/elements/MagicHatBehaviour.h"
#include "match3/view/elements/PipeBehaviour.h"
#include "match3/view/elements/SpecialGeneratorBehaviour.h"
#include "match3/view/obstacles/BurriedElementBehaviour.h"
#include "match3/view/obstacles/WallBehaviour.h"
#include "match3/view/pieces/MultiLayerItemBehaviour.h"
#include "match3/view/pieces/SlotLightBehaviour.h"

namespace rivetta::NXMatch3 {

namespace {

// Places in a cell's stack. A hit reaches the highest first; chips are at 10.
namespace stack {
// A rock shares 10 with the chips because it stands in a chip's place. Snow at 110 covers a box at
// 100, so the snow takes the hit first, while a snow rock at 200 is reached before the snow.
constexpr int rock = 10, ice = 20, basket = 30, net = 50, box = 100, snow = 110, snowRock = 200;
}

// For parts whose Init needs nothing from the view. A part that must be given its view, or must
// ask it something first, is built by hand so that ShowInSlot can run before Init.
template <class Part>
std::shared_ptr<Part> Make(const auto& properties) {
  auto part = std::make_shared<Part>();
  part->Init(properties);
  return part;
}

// Naming the parameter type lets callers pass a bare braced list, from which the `const auto&` of
// Make could not deduce a type. The base pointer returned is enough for ShowInSlot, ShowLayer and
// AddComponent.
std::shared_ptr<SlotComponent> MakeCover(const NetMatchOrDestroyNextToLock::InitProperties& properties) {
  return Make<NetMatchOrDestroyNextToLock>(properties);
}

// Falls back on the plain look when the view lacks the variant.
MultiLayerItemBehaviour* ShowLayer(const SlotComponent& part, ChipType plain, int layer,
                                   ChipType variant = ChipType::Unknown) {
  // Finds a view only once ShowInSlot has bound one to the part, so it has to be called after
  // that. Null comes back when there is no view, and callers test for it before any further setup.
  auto* view = part.GetComponentBehaviour<MultiLayerItemBehaviour>();
  // Layers count from 0. A caller whose level counts from 1 passes one less, so a chain of level 3
  // shows layer 2.
  if (view) view->Init(view->HasChipType(variant) ? variant : plain, layer);
  return view;
}

// Chooses the box's look from what lies beneath it, without asking whether the view can show it;
// AddBoxToSlot checks that.
ChipType BoxLook(const SlotDefinition& definition, const LevelDefinition& level) {
  // A box over real content looks plain, whatever is buried below. Only a cell with no chip type,
  // or one marked as empty, goes on to the two special looks.
  if (definition.chipType != ChipType::Unknown && definition.chipType != ChipType::EmptyChipSlot)
    return ChipType::Box;
  // The slate level must be exactly 1. An empty cell over a picture with a slate of level 2 still
  // gets BoxEmpty.
  const bool isOverPicture =
      definition.colorSlateLevel == 1 && level.burriedElements.HasElementsUnderPosition(definition.position);
  return isOverPicture ? ChipType::BoxWithBurriedElement : ChipType::BoxEmpty;
}

// A view that belongs to no component.
template <class View>
View* ShowAt(GameObject* object, Vec3 position) {
  // Passing null through lets callers nest Take inside this call and test only the final view. The
  // position is set before the object is activated, so it never shows at the place of its last
  // use.
  if (!object) return nullptr;
  object->SetLocalPosition(position);
  object->SetActive(true);
  return object->GetComponent<View>();
}

}  // namespace

// AddConveyorBelt looks for this component to decide where to leave out a plate, so it has to be
// in the cell before the belt is added.
void PieceFactory::CreateEmptyConveyorSpace(Slot* slot) {
  slot->AddComponent(std::make_shared<EmptyConveyorSpace>());
}

void PieceFactory::CreateGrowingElement(Slot* slot, const SlotDefinition& definition) {
  const auto pot = Make<GrowingElementChip>(definition.itemColor);
  ShowInSlot(GetPool(PieceType::Chip, ChipType::GrowingElement), slot, *pot);
  // The view can be fetched only after ShowInSlot has bound it. Without one the pot still goes
  // into the cell, and just this step is skipped.
  if (auto* view = pot->GetComponentBehaviour<GrowingElementBehaviour>()) view->Init();
  slot->AddComponent(pot);
}

void PieceFactory::CreateMagicHat(Slot* slot) {
  const auto hat = std::make_shared<MagicHat>();
  ShowInSlot(GetPool(PieceType::Chip, ChipType::MagicHat), slot, *hat);
  // The hat is handed its view in Init, so ShowInSlot must come first. The pointer is null when no
  // view was taken, and the hat is added all the same.
  hat->Init(hat->GetComponentBehaviour<MagicHatBehaviour>());
  slot->AddComponent(hat);
}

void PieceFactory::CreateMagicHatBomb(Slot* slot, const SlotDefinition& definition) {
  const auto hat = std::make_shared<MagicHatBomb>();
  ShowInSlot(GetPool(PieceType::Chip, ChipType::MagicHatBomb), slot, *hat);
  // Same order as for the plain hat: bind the view, then Init. The bomb also takes its item count
  // and chip type from the level's definition.
  hat->Init(hat->GetComponentBehaviour<MagicHatBehaviour>(), definition.magicHatItemsCount,
            definition.chipType);
  slot->AddComponent(hat);
}

// Also called by AddBasketToSlot, to put something under a basket that holds no chip.
void PieceFactory::CreateMovingElementInSlot(Slot* slot) {
  const auto element = std::make_shared<MovingElement>();
  ShowInSlot(GetPool(PieceType::MovingElement), slot, *element);
  slot->AddComponent(element);
}

void PieceFactory::CreateRockBlocker(Slot* slot, const SlotDefinition& definition) {
  // Both kinds share one pool and one look. The chip type changes only the model: a snow rock
  // cancels snow and sits at 200 in the stack, an ordinary rock at 10.
  const bool isSnowRock = definition.chipType == ChipType::SnowRockBlocker;
  const auto rock = Make<RockBlocker>(
      RockBlocker::InitArguments{.level = definition.itemLevel,
                                 .cancelsSnow = isSnowRock,
                                 .sortingOrder = isSnowRock ? stack::snowRock : stack::rock});
  ShowInSlot(GetPool(PieceType::MultiLayerItem, ChipType::RockBlocker), slot, *rock);
  ShowLayer(*rock, ChipType::RockBlocker, definition.itemLevel);
  slot->AddComponent(rock);
}

void PieceFactory::AddBasketToSlot(Slot* slot, const SlotDefinition& definition) {
  const bool isEmpty = definition.chipType == ChipType::EmptyChipSlot;
  // A basket marked as empty still gets a moving element in the chip's place, and it enters the
  // cell before the basket does.
  if (isEmpty) CreateMovingElementInSlot(slot);

  const auto basket = Make<BasketBlocker>(BasketBlocker::InitProperties{
      .level = definition.basketLevel, .sortingOrder = stack::basket, .canFallthroughPickup = true});
  ShowInSlot(GetPool(PieceType::MultiLayerItem, ChipType::BasketBlocker), slot, *basket);
  // The bunny look is only a wish: ShowLayer falls back on the ordinary basket when the view lacks
  // it. A basket of level 2 shows layer 1 in either case.
  const ChipType look =
      definition.chipType == ChipType::BunnyChip ? ChipType::BasetBlockerWithBunny : ChipType::BasketBlocker;
  if (auto* view = ShowLayer(*basket, ChipType::BasketBlocker, definition.basketLevel - 1, look)) {
    view->SetHasEmptyChip(isEmpty);
  }
  slot->AddComponent(basket);
}

void PieceFactory::AddBoxToSlot(Slot* slot, const SlotDefinition& definition, const LevelDefinition& level) {
  // Kept in a named variable because the look is still open here: it depends on the view, so the
  // display type is filled in further down, before Init reads the properties.
  NetMatchOrDestroyNextToLock::InitProperties properties{
      .isMoveIntoSlotSuspended = true,
      .isSlotMatchingSuspended = true,
      .isAvailableForDiscoBombSuspended = true,
      .isBlockingBurriedElement = true,
      .isAttachGrowingElementSuspended = true,
      .wobbleSettings = &WobbleAnimation::chipWobbleSettings(),
      .level = definition.boxLevel,
      .chipType = ChipType::Box,
      .sortingOrder = stack::box,
      .useSound = true,
      .soundType = SFXType::BreakBox};
  const auto box = std::make_shared<NetMatchOrDestroyNextToLock>();
  // Runs before Init, unlike for the chain and the net, because the view has to exist before it
  // can be asked which looks it has.
  ShowInSlot(GetPool(PieceType::MultiLayerItem, ChipType::Box), slot, *box);
  ChipType look = BoxLook(definition, level);
  if (look != ChipType::Box) {
    const auto* view = box->GetComponentBehaviour<MultiLayerItemBehaviour>();
    // A look that the view lacks is replaced before it is stored, so model and view agree. For
    // example, BoxWithBurriedElement becomes Box if the view has no such variant. Without a view
    // the chosen look is kept.
    if (view && !view->HasChipType(look)) look = ChipType::Box;
    properties.SetDisplayChipType(look);
  }
  box->Init(properties);
  // The look has already been checked against the view, so it is passed as the plain one and no
  // variant is needed. Box level 1 shows layer 0.
  ShowLayer(*box, properties.displayChipType(), definition.boxLevel - 1);
  slot->AddComponent(box);
}

void PieceFactory::AddBubblesToSlot(Slot* slot) {
  const auto bubble = std::make_shared<BubblesPieceBlocker>();
  ShowInSlot(GetPool(PieceType::BubblePiece), slot, *bubble);
  slot->AddComponent(bubble);
}

void PieceFactory::AddChainToSlot(Slot* slot, const SlotDefinition& definition) {
  // Compared with the box, the chain does not set the flags that suspend slot matching and the
  // disco bomb, but sets the one for destruction by a matching neighbour. It shares place 50 with
  // the net, under a box.
  const auto chain = MakeCover({.isMoveIntoSlotSuspended = true,
                                .isAttachGrowingElementSuspended = true,
                                .wobbleSettings = &WobbleAnimation::chipWobbleSettings(),
                                .isDestroyByMatchingNeighborSuspended = true,
                                .level = definition.chainLevel,
                                .chipType = ChipType::Chain,
                                .sortingOrder = stack::net,
                                .useSound = true,
                                .soundType = SFXType::BreakChain});
  ShowInSlot(GetPool(PieceType::MultiLayerItem, ChipType::Chain), slot, *chain);
  ShowLayer(*chain, ChipType::Chain, definition.chainLevel - 1);
  slot->AddComponent(chain);
}

void PieceFactory::AddIceToSlot(Slot* slot, const SlotDefinition& definition) {
  AddIceToSlot(slot, definition.iceLevel);
}

void PieceFactory::AddIceToSlot(Slot* slot, int level) {
  // Ice needs a chip to hold, so the chip must be put into the cell first. On a cell without one
  // the call does nothing, and no view is taken from the pool.
  if (!slot->chip()) return;
  const auto ice = std::make_shared<IceBlocker>();
  ShowInSlot(GetPool(PieceType::MultiLayerItem, ChipType::IceOnChip), slot, *ice);
  // The ice is tied to the chip that is in the cell at this moment.
  ice->Init({.level = level, .sortingOrder = stack::ice, .chip = slot->chip()});
  slot->AddComponent(ice);
}

void PieceFactory::AddNetToSlot(Slot* slot) {
  // The level is fixed at 1, so there are no layers to choose between and ShowLayer is not called.
  // Like the basket, the net sets canFallthroughPickup.
  const auto net = MakeCover({.isMoveIntoSlotSuspended = true,
                              .isAttachGrowingElementSuspended = true,
                              .canFallthroughPickup = true,
                              .level = 1,
                              .chipType = ChipType::Box,
                              .sortingOrder = stack::net});
  ShowInSlot(GetPool(PieceType::Net), slot, *net);
  slot->AddComponent(net);
}

void PieceFactory::AddSnowCoverToSlot(Slot* slot) {
  // No view is taken here; the cell gets only the model part. At 110 it lies above every cover but
  // below a snow rock.
  slot->AddComponent(Make<SnowCover>(SnowCover::InitProperties{
      .wobbleSettings = &WobbleAnimation::chipWobbleSettings(), .sortingOrder = stack::snow}));
}

void PieceFactory::AddLightToSlot(Slot* slot, const SlotDefinition& definition) {
  // The light component is added first and unconditionally, so the cell has its light even when no
  // view can be taken.
  slot->AddComponent(std::make_shared<LightSlotComponent>());
  // The pattern is left out on conveyor cells and on empty conveyor spaces, even where the cell's
  // background pattern is active.
  const bool hasPattern = slot->isBackgroundPatternActive() && !definition.isPartOfConveyor &&
                          definition.chipType != ChipType::EmptyConveyorSpace;
  if (auto* view =
          ShowAt<SlotLightBehaviour>(Take(GetPool(PieceType::SlotLight)), slot->localPositionOfCenter())) {
    view->Init(slot, hasPattern);
  }
}

void PieceFactory::AddBckLightToSlot(Slot* slot) {
  // Held in a field of its own instead of going through AddComponent, which keeps it apart from
  // the light that AddLightToSlot adds. The view gets a raw pointer, so the cell's shared pointer
  // is what keeps the component alive.
  slot->backLight = std::make_shared<LightSlotComponent>();
  if (auto* view = ShowAt<SlotLightBehaviour>(Take(GetPool(PieceType::SlotBackLight)),
                                              slot->localPositionOfCenter())) {
    view->InitWithSlotComponent(slot->backLight.get());
  }
}

void PieceFactory::AddBurriedElementSlot(Slot* slot, const BurriedElement& element) {
  const auto picture = Make<SlotBurriedElement>(element);
  ShowInSlot(GetPool(PieceType::BurriedBunny), slot, *picture);
  // The picture's own accessor stands in for GetComponentBehaviour here, and it too is read only
  // after ShowInSlot.
  if (auto* view = picture->burriedElementBehaviour()) view->Init(element);
  slot->AddComponent(picture);
}

// Lays the plates first, then the one view for the whole belt, then the component that is given
// that view.
void PieceFactory::AddConveyorBelt(const ConveyorBelt& belt, int index) {
  for (const auto& segment : belt.segmentList) {
    for (const SlotDefinition& definition : segment.slotList) {
      Slot* slot = game.GetSlot(definition.position);
      // Positions without a cell are skipped, and so are empty conveyor spaces. A belt over five
      // cells, one of them such a space, gets four plates.
      if (slot && !slot->GetSlotComponent<EmptyConveyorSpace>()) CreateConveyorBeltPlate(slot);
    }
  }
  // This view is taken even without the HUD, but it is still null when there is no pool. It is
  // placed at the local origin because it spans many cells and has no single centre.
  auto* view = ShowAt<ConveyorBeltBehaviour>(TakeEvenWithoutHud(GetPool(PieceType::ConveyorBelt)), {});
  if (view) view->Init(&game, belt, index);

  const auto component = std::make_shared<ConveyorBeltBoardComponent>();
  // The component is given the view, which may be null, and is added to the board and not to a
  // cell, since the belt belongs to no single one.
  component->Init(&game, belt, view);
  game.board->Add(component);
}

void PieceFactory::CreateConveyorBeltPlate(Slot* slot) {
  const auto plate = std::make_shared<ConveyorBeltPlate>();
  ShowInSlot(GetPool(PieceType::ConveyorBeltPlate), slot, *plate);
  slot->AddComponent(plate);
}

void PieceFactory::AddArrowsToSlot(PieceType type, const Slot& slot) {
  const Vec3 centre = slot.localPositionOfCenter();
  // Each direction takes an object of its own from the pool, all at the same centre: two
  // directions give two arrows, none gives nothing. Gravity must therefore be set on the cell
  // beforehand. No component is added.
  for (IntVector2 direction : slot.gravity.forceDirections()) {
    if (auto* view = ShowAt<JumpRampBehaviour>(Take(GetPool(type)), centre)) view->Init(centre, direction);
  }
}

void PieceFactory::AddFallingElementExitToSlot(Slot* slot) {
  AddArrowsToSlot(PieceType::FallingElementExit, *slot);
}

void PieceFactory::AddJumpRampToSlot(Slot* slot) { AddArrowsToSlot(PieceType::JumpRamp, *slot); }

void PieceFactory::AddPipe(Slot* slot, bool isExit, int index) {
  PipeBehaviour* pipe = CreatePipeDontAddToSlot();
  // Without a view the cell's pipe pointers stay as they were, since the pipe exists only as a
  // view.
  if (!pipe) return;
  pipe->Init(slot, isExit);
  pipe->SetColor(Match3Settings::instance().pipeSettings.GetColor(index));
  (isExit ? slot->exitPipe : slot->entrancePipe) = pipe;
}

void PieceFactory::AddSlotColorSlot(Slot* slot, const SlotDefinition& definition) {
  const auto slate = Make<SlotColorSlate>(definition.colorSlateLevel);
  ShowInSlot(GetPool(PieceType::SlotColorSlate), slot, *slate);
  // Slate level 1 shows layer 0. The pattern is taken from the cell and is set only once the layer
  // has been chosen.
  if (auto* view = ShowLayer(*slate, ChipType::PickupGrass, definition.colorSlateLevel - 1))
    view->SetPattern(slot);
  slot->AddComponent(slate);
}

void PieceFactory::AddSpecialGenerator(Slot* slot) {
  GameObject* object = Take(GetPool(PieceType::SpecialGenerator));
  if (auto* view = ShowAt<SpecialGeneratorBehaviour>(object, slot->localPositionOfCenter())) {
    // The settings are read through the cell's pointer, so it must be set before this call
    // whenever a view can be taken.
    view->Init(*slot->generatorSlotSettings);
  }
}

void PieceFactory::AddWallToSlot(Slot* slot, const SlotDefinition& definition) {
  // Each blocked side gets its own component and its own view. A cell walled on the left and above
  // ends up with two WallBlockers, which are added whether or not views are available.
  for (IntVector2 side : {IntVector2::left, IntVector2::right, IntVector2::up, IntVector2::down}) {
    if (!definition.wallSettings.IsBlocked(side)) continue;
    slot->AddComponent(Make<WallBlocker>(side));
    if (auto* view =
            ShowAt<WallBehaviour>(Take(GetPool(PieceType::WallBlocker)), slot->localPositionOfCenter())) {
      view->Init(side);
    }
  }
}

}  // namespace rivetta::NXMatch3
