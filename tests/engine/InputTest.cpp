/*
 * Plays presses, moves, releases and wheel turns on a UiStage and checks which objects hear of
 * them, and in what order. Witness components on the objects write a line such as "card down" into
 * one diary shared by the whole test, so its order is the order of delivery across objects. The
 * first test needs no stage and reads the touches straight from Input.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/input/HitTest.h"
#include "engine/input/PinchArea.h"
#include "engine/render/Screen.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/Graphic.h"
#include "support/UiStage.h"

namespace rivetta {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

class InputWitness : public Component {
 public:
  explicit InputWitness(Diary& diary) : diary(diary) {}

  // The latest position of each pointer by its id. The map is ordered, so its ends are the lowest
  // and the highest id.
  std::map<int, Vec2> positions;

 protected:
  void Note(const char* what, const PointerEvent& event) {
    diary.push_back(gameObject().name + " " + what);
    positions[event.pointerId] = event.position;
  }

 private:
  // Borrowed from the fixture, so the diary must outlive the component.
  Diary& diary;
};

struct Tappable : InputWitness, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
  using InputWitness::InputWitness;
  void OnPointerDown(const PointerEvent& event) override { Note("down", event); }
  void OnPointerUp(const PointerEvent& event) override { Note("up", event); }
  void OnPointerClick(const PointerEvent& event) override { Note("click", event); }
};

struct Draggable : InputWitness, IBeginDragHandler, IDragHandler, IEndDragHandler {
  using InputWitness::InputWitness;
  void OnBeginDrag(const PointerEvent& event) override { Note("begin", event); }
  void OnDrag(const PointerEvent& event) override { Note("drag", event); }
  void OnEndDrag(const PointerEvent& event) override { Note("end", event); }
};

struct Droppable : InputWitness, IDropHandler {
  using InputWitness::InputWitness;
  void OnDrop(const PointerEvent& event) override { Note("drop", event); }
};

class Pointers : public testing::Test {
 protected:
  // Adds the handlers in the order they are listed. With an empty list, as in Add<>, the object is
  // a plain area that can be hit but writes nothing.
  template <class... Handlers>
  GameObject& Add(GameObject& parent, std::string name, Vec2 center = {0, 0}, Vec2 size = {100, 100}) {
    GameObject& object = UiStage::AddArea(parent, std::move(name), center, size);
    (object.AddComponent<Handlers>(diary), ...);
    return object;
  }

  // Points in these tests are measured from the middle of the screen, so half its size is added
  // before asking for the top object. The name is empty where nothing is hit.
  static std::string TopAt(Vec2 point) {
    const GameObject* top = TopObjectAt(point + screen::size / 2.0f);
    return top ? top->name : "";
  }

  // Declared before the stage and therefore destroyed after it, since witnesses on the stage refer
  // to it.
  Diary diary;
  UiStage stage;
};

// The events are queued, and each phase gets a frame of its own, or a fast tap would begin and end
// unseen. Moves waiting together merge into the last, so 40 does not show. The fourth and fifth
// frames have no touch left.
TEST(Input, SpreadsASwipeMadeWithinOneFrameOverThree) {
  Input input;
  input.PressPointer(Input::mouseId, {10, 10});
  input.MovePointer(Input::mouseId, {40, 10});
  input.MovePointer(Input::mouseId, {90, 10});
  input.ReleasePointer(Input::mouseId, {90, 10});

  std::vector<std::pair<TouchPhase, float>> seen;
  for (int i = 0; i < 5; ++i) {
    input.BeginFrame();
    for (const Touch& touch : Input::current().touches()) seen.emplace_back(touch.phase, touch.position.x);
  }
  EXPECT_THAT(seen, ElementsAre(std::pair(TouchPhase::Began, 10), std::pair(TouchPhase::Moved, 90),
                                std::pair(TouchPhase::Ended, 90)));
}

// The icon lies on top but has no handler, so the press climbs to inner and stops there; outer
// hears nothing. A slip of 5 still counts as a click.
TEST_F(Pointers, AClickBubblesToTheNearestHandlerAndSurvivesASmallSlip) {
  Add<>(Add<Tappable>(Add<Tappable>(stage.canvas, "outer"), "inner"), "icon");
  stage.Press({0, 0});
  stage.Release({5, 0});
  EXPECT_THAT(diary, ElementsAre("inner down", "inner up", "inner click"));
}

// The release goes to the object that was pressed, not to the one now on top. There is no click,
// because the finger comes up over the panel.
TEST_F(Pointers, ALayerThatOpensUnderAHeldFingerHearsNothingOfIt) {
  Add<Tappable>(stage.canvas, "room");
  stage.Press({0, 0});
  Add<Tappable>(stage.canvas, "panel");
  stage.Release({0, 0});
  EXPECT_THAT(diary, ElementsAre("room down", "room up"));
}

TEST_F(Pointers, ADragEndsInUpDropEndAndTheDropFallsThroughTheDraggedObject) {
  Add<Droppable>(stage.canvas, "target", {200, 0});
  GameObject& card = Add<Tappable, Draggable>(stage.canvas, "card");
  stage.Press({0, 0});
  stage.Move({200, 0});
  // The card now lies under the pointer and covers the target, as a dragged object does, so the
  // drop has to look past it.
  card.SetPosition({200, 0, 0});
  stage.Release({200, 0});
  EXPECT_THAT(diary,
              ElementsAre("card down", "card begin", "card drag", "card up", "target drop", "card end"));
}

// The row gets its up before the list's drag begins, and so no click later. Twenty units are
// enough to start a drag.
TEST_F(Pointers, AParentsDragTakesThePressFromItsChild) {
  Add<Tappable>(Add<Draggable>(stage.canvas, "list"), "row");
  stage.Press({0, 0});
  stage.Move({0, 20});
  stage.Release({0, 20});
  EXPECT_THAT(diary, ElementsAre("row down", "row up", "list begin", "list drag", "list end"));
}

TEST_F(Pointers, HidingTheDraggedObjectEndsItsDragEvenIfItComesStraightBack) {
  GameObject& card = Add<Tappable, Draggable, Droppable>(stage.canvas, "card");
  stage.Press({0, 0});
  stage.Move({20, 0});
  // No frame passes between hiding and showing, so the card is active again by the next move. The
  // drag must still be over: the second move adds no "drag", and the release brings no drop.
  card.SetActive(false);
  card.SetActive(true);
  stage.Move({30, 0});
  stage.Release({30, 0});
  EXPECT_THAT(diary, ElementsAre("card down", "card begin", "card drag", "card up", "card end"));
}

TEST_F(Pointers, FingersAreFollowedApartAndOutliveTheirTargets) {
  GameObject& left = Add<Tappable, Draggable>(stage.canvas, "left", {-200, 0});
  Add<Tappable>(stage.canvas, "right", {200, 0});
  stage.Press({-200, 0}, 1);
  stage.Press({200, 0}, 2);
  // The left finger is still down when its object goes. Its later release must reach nobody and
  // leave the right finger's click alone.
  Destroy(left);
  stage.Release({200, 0}, 2);
  stage.Release({-150, 0}, 1);
  EXPECT_THAT(diary, ElementsAre("left down", "right down", "right up", "right click"));
}

TEST_F(Pointers, ACancelledPressIsNoClick) {
  Add<Tappable>(stage.canvas, "button");
  stage.Press({0, 0});
  stage.input.CancelPointers();
  // The step lets the cancelled press be delivered as an up. The release after it has no press to
  // belong to and adds nothing.
  stage.Step();
  stage.Release({0, 0});
  EXPECT_THAT(diary, ElementsAre("button down", "button up"));
}

// Each step changes one thing that decides the top object: order among siblings, sorting, ray
// blocking, then clipping. The wide child reaches 200 to each side, but the mask on its parent
// cuts it at 50, so nothing is hit at 150. A depth scale of zero leaves x and y intact, and the
// hit with them.
TEST_F(Pointers, HitWhatIsDrawnOnTop) {
  GameObject& first = Add<>(stage.canvas, "first");
  GameObject& second = Add<>(stage.canvas, "second");
  EXPECT_EQ(TopAt({0, 0}), "second");
  first.AddComponent<SortingGroup>(Sorting{0, 1});
  EXPECT_EQ(TopAt({0, 0}), "first");
  first.AddComponent<AlphaGroup>().blocksRaycasts = false;
  EXPECT_EQ(TopAt({0, 0}), "second");

  Add<>(second, "wide", {0, 0}, {400, 100});
  EXPECT_EQ(TopAt({150, 0}), "wide");
  second.AddComponent<ClipMask>();
  EXPECT_EQ(TopAt({150, 0}), "");
  second.SetLocalScale({1, 1, 0});
  EXPECT_EQ(TopAt({0, 0}), "wide");
}

TEST_F(Pointers, TheWheelIsAPinchOnlyWhereOneIsWanted) {
  GameObject& view = Add<Tappable, Draggable>(stage.canvas, "view");
  stage.TurnWheel({0, 0}, 2);
  EXPECT_THAT(diary, testing::IsEmpty());

  const float perNotch = view.AddComponent<PinchArea>().spreadPerNotch;
  stage.TurnWheel({0, 0}, 2);
  // The wheel is played as two fingers, and the two ends of the map are those fingers.
  const auto width = [&](InputWitness* witness) {
    return witness->positions.rbegin()->second.x - witness->positions.begin()->second.x;
  };
  // A Tappable notes downs and ups but no drags, so this is the width at the press, and the
  // reading after 60 steps is the width at the release.
  const float widthAtPress = width(view.GetComponent<Tappable>());
  stage.Step(60);
  EXPECT_NEAR(width(view.GetComponent<Tappable>()) - widthAtPress, 2 * perNotch, 0.01f);
  EXPECT_EQ(std::ranges::count(diary, "view up"), 2);
  EXPECT_EQ(std::ranges::count(diary, "view click"), 0);
}

}  // namespace
}  // namespace rivetta
