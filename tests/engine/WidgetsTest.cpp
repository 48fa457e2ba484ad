/*
 * Drives the widgets as a player would, with presses, moves, wheel turns and keys on a stage whose
 * canvas has 0, 0 in its middle. Widgets are placed there, so a tap at 0, 0 hits the one under
 * test. Layouts and coasting are checked after steps of the stage, and positions are compared with
 * values that follow from the sizes given.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "support/UiStage.h"

namespace rivetta {
namespace {

class Widgets : public testing::Test {
 protected:
  template <class T>
  T& Add(Vec2 size) {
    return UiStage::AddArea(stage.canvas, "widget", {0, 0}, size).AddComponent<T>();
  }

  static GameObject& AddItem(Component& parent, Vec2 size) {
    return UiStage::AddArea(parent.gameObject(), "item", {0, 0}, size);
  }

  // 200 high, over content of 1000, at its top.
  ScrollView& AddList() {
    ScrollView& view = Add<ScrollView>({200, 200});
    view.horizontal = false;
    // The content must be set before the position, which is a share of how far the content can
    // travel: its centre goes from 100 - 500 = -400 at the top to 400 at the bottom.
    view.content = AddItem(view, {200, 1000});
    view.SetNormalizedPosition({0, 1});
    return view;
  }

  UiStage stage;
};

TEST_F(Widgets, AButtonClicksOnlyWhileItAndItsGroupsAreInteractable) {
  Button& button = Add<Button>({100, 100});
  int clicks = 0;
  button.onClick.Connect(button, [&] { ++clicks; });
  stage.Press({0, 0});
  EXPECT_TRUE(button.isPressed());
  stage.Release({0, 0});
  EXPECT_FALSE(button.isPressed());
  EXPECT_EQ(clicks, 1);

  button.SetInteractable(false);
  stage.Tap({0, 0});
  // The button itself is enabled again, so that the group alone stops the next tap.
  button.SetInteractable(true);
  stage.canvas.AddComponent<AlphaGroup>().interactable = false;
  stage.Tap({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ARowCentresItsActiveChildrenAndFitsAroundNestedGroups) {
  LayoutGroup& row = Add<LayoutGroup>({0, 100});
  row.spacing = {10, 0};
  row.padding = {5, 0};
  row.fitsWidth = true;
  const GameObject& first = AddItem(row, {40, 40});
  AddItem(row, {500, 40}).SetActive(false);
  LayoutGroup& nested = AddItem(row, {0, 40}).AddComponent<LayoutGroup>();
  nested.fitsWidth = true;
  AddItem(nested, {30, 30});
  const GameObject& last = AddItem(nested, {30, 30});

  stage.Step();
  // The hidden item takes no room: 5 + 40 + 10 + 60 + 5 = 120. The first item's centre is thus at
  // -60 + 5 + 20 = -35. The nested group ends at 55, which puts its last item at 40.
  EXPECT_EQ(row.gameObject().rect().size(), Vec2(120, 100));
  EXPECT_EQ(first.position(), Vec3(-35, 0, 0));
  EXPECT_EQ(last.position(), Vec3(40, 0, 0));
}

TEST_F(Widgets, AGridFillsRowByRowFromTheTop) {
  LayoutGroup& grid = Add<LayoutGroup>({200, 0});
  grid.flow = LayoutGroup::Flow::Grid;
  grid.columns = 2;
  grid.spacing = {10, 10};
  grid.fitsHeight = true;
  for (int i = 0; i < 3; ++i) AddItem(grid, {50, 50});

  grid.Arrange();
  EXPECT_EQ(grid.gameObject().rect().size().y, 110);
  EXPECT_EQ(grid.gameObject().Child(1).position(), Vec3(30, 30, 0));
  // Two rows of 50 and a gap of 10 make 110. The third item keeps to the left column and is not
  // centred in its row.
  EXPECT_EQ(grid.gameObject().Child(2).position(), Vec3(-30, -30, 0));
}

TEST_F(Widgets, AListFollowsTheFingerCoastsAndComesToRest) {
  ScrollView& list = AddList();
  EXPECT_EQ(list.content->position().y, -400);
  stage.Press({0, -80});
  for (float y = -70; y <= 30; y += 10) stage.Move({y, y});
  // The finger has gone 110 but the content 100: the first move of 10 starts the drag without
  // shifting the content. The sideways part is ignored.
  EXPECT_NEAR(list.content->position().y, -300, 0.01f);
  EXPECT_EQ(list.content->position().x, 0);

  stage.Release({30, 30});
  stage.Step(180);
  EXPECT_GT(list.content->position().y, -200);
  EXPECT_EQ(list.velocity(), Vec2(0));
}

TEST_F(Widgets, AListSpringsBackFromPastItsEndAndTheWheelStopsThere) {
  ScrollView& list = AddList();
  stage.Press({0, 90});
  stage.Move({0, 80});
  stage.Move({0, -120});
  // Following the finger fully would give -600. Past its end, the list gives way by less than half
  // of that.
  EXPECT_THAT(list.content->position().y, testing::AllOf(testing::Lt(-420), testing::Gt(-500)));
  stage.Release({0, -120});
  stage.Step(90);
  EXPECT_EQ(list.content->position().y, -400);

  stage.TurnWheel({0, 0}, -50);
  stage.Step(180);
  EXPECT_NEAR(list.normalizedPosition().y, 0, 0.01f);
}

TEST_F(Widgets, ASliderReportsItsStartBeforeItsValueJumps) {
  Slider& slider = Add<Slider>({200, 40});
  std::string diary;
  slider.onDragStart.Connect(slider, [&] { diary += "start"; });
  slider.onValueChanged.Connect(slider,
                                [&](float value) { diary += " " + std::to_string(RoundToInt(100 * value)); });
  slider.onDragEnd.Connect(slider, [&] { diary += " end"; });
  stage.Press({-50, 0});
  stage.Move({300, 200});
  stage.Release({300, 200});
  // The slider runs from -100 to 100, so -50 is 25 percent. The move far outside stops at 100, and
  // the release there reports no further value.
  EXPECT_EQ(diary, "start 25 100 end");
}

TEST_F(Widgets, ATextFieldEditsWholeCharactersWhileItHasTheKeyboard) {
  TextField& field = Add<TextField>({200, 40});
  field.characterLimit = 4;
  stage.input.TypeText("unheard");
  stage.Step();
  stage.Tap({0, 0});
  stage.input.TypeText("aé€ßz");
  stage.Step();
  // The limit counts characters and not bytes, of which these four take eight in UTF-8.
  EXPECT_EQ(field.text(), "aé€ß");

  // Left and Backspace remove the euro sign, Backspace at the start does nothing, and Right and
  // Delete remove the é. This leaves "aß" with the caret between the two.
  for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Right, Key::Delete}) {
    stage.input.PressKey(key);
  }
  stage.input.TypeText("-");
  stage.Tap({0, 0});
  stage.Tap({300, 0});
  stage.input.TypeText("x");
  stage.Step();
  EXPECT_EQ(field.text(), "a-ß");
}

TEST_F(Widgets, AFittedLabelGrowsWithItsText) {
  Label& label = Add<Label>({200, 40});
  label.SetFit(TextFit::Height);
  label.SetText("One");
  const float oneLine = label.rect().size().y;
  label.SetText("One line is not enough for this");
  EXPECT_GT(label.rect().size().y, 1.9f * oneLine);

  label.SetFit(TextFit::Width);
  EXPECT_EQ(label.layout().lineCount(), 1);
}

}  // namespace
}  // namespace rivetta
