/*
 * Builds the object trees of the two side panels and stores their widgets in the components that
 * fill them later. The goals panel is a column made once, while goal rows and powerup buttons are
 * laid out as templates for the panels' pools. A Bump polls the text of its label, so code that
 * changes a count need not start the jump.
 */
#include "match3/view/hud/HudLayout.h"

#include <string>
#include <utility>

#include "app/theme/Theme.h"
#include "engine/animation/Animator.h"
#include "match3/view/hud/GoalsPanel.h"
#include "match3/view/hud/GoalsPanelGoal.h"
#include "match3/view/hud/PowerupsPanel.h"
#include "match3/view/hud/PowerupsPanelPowerup.h"

namespace rivetta::NXMatch3 {

namespace {

using namespace theme;

constexpr float innerWidth = 164;
constexpr float goalRowHeight = 78;
constexpr float powerupRowHeight = 132;

// Makes its object jump whenever a label changes.
class Bump : public ClipPlayer {
 public:
  // Scale rises from 1 to 1 + `height` in 0.07 seconds and is back at 1 after 0.28, so the default
  // peaks at 1.25.
  explicit Bump(Label& watched, float height = 0.25f)
      : ClipPlayer(AnimationClip{.name = "Bump", .length = 0.28f}.Animate(
            "", Channel::Scale, Curve::Smooth({{0, 1}, {0.07f, 1 + height}, {0.28f, 1}}))),
        label(watched) {
    playsOnEnable = false;
  }

 private:
  void OnEnable() override {
    // Forgetting the text lets the first one after enabling pass quietly: empty to 12 does
    // nothing, 12 to 11 jumps. The scale is reset because a jump cut short by disabling would
    // leave the object enlarged.
    lastText.clear();
    gameObject().SetLocalScale(Vec3(1));
  }
  void Update() override {
    if (!lastText.empty() && lastText != label->text()) Play();
    lastText = label->text();
  }

  Handle<Label> label;
  std::string lastText;
};

GoalsPanelGoal& MakeGoal(GameObject& widget, const Place& icon, const TextStyle& countStyle,
                         const Place& count, const Place& tick) {
  auto& goal = widget.AddComponent<GoalsPanelGoal>();
  goal.genericChipImage = Picture(widget, "Icon", "", icon);
  goal.widgetsToHide = {goal.genericChipImage->gameObject()};
  goal.collectedCount = Text(widget, "Count", "", countStyle, count);
  goal.completeTickMark = Picture(widget, "Tick", "ui/icons/tick", tick).gameObject();
  Arrive(*goal.completeTickMark, Arrival::Pop);
  return goal;
}

// Collected pieces fly to a widget's own position, so the icon stands there and the count beside it.
void LayOutGoalRow(GameObject& row) {
  Center({goalRowHeight, goalRowHeight}).ApplyTo(row);
  // The icon ends 35 right of the centre and the count spans 40 to 112, a gap of 5. The tick
  // shares the count's centre and so takes its place.
  constexpr Vec2 besideIcon{76, 0};
  const GoalsPanelGoal& goal = MakeGoal(row, Center({70, 70}), Heading(42), Center({72, 56}, besideIcon),
                                        Center({56, 56}, besideIcon));
  goal.genericChipImage->gameObject().AddComponent<Bump>(*goal.collectedCount);
}

void AddMoves(GameObject& board, GoalsPanel& panel) {
  GameObject& plate = Panel(board, "Moves", Surface::Plate, Center({innerWidth + 8, 142})).gameObject();
  panel.movesCountLabel = Text(plate, "Count", "", Headline(74), Center({132, 84}, {0, -12}));
  plate.Find("Count")->AddComponent<Bump>(*panel.movesCountLabel, 0.18f);
  Text(plate, "Caption", "Moves", Heading(24, palette::cream), TopStrip(30, 18));
}

void AddGoalsAndCoins(GameObject& board, GoalsPanel& panel) {
  GameObject& well = Panel(board, "Well", Surface::Inset, Center({innerWidth, 0})).gameObject();
  panel.goalsContainer = well;

  // A row spans -35 to 112 around its own centre, so its middle lies at 38.5; the shift of -38
  // centres icon and count in the well.
  GameObject& goals = Box(well, "Goals", Center({0, 0}, {-38, 0}));
  panel.goalsPool.parent = goals;
  panel.goalsPool.templateObject = goals.AddTemplate("Goal", LayOutGoalRow);

  GameObject& coins = Box(well, "Coins", Center({innerWidth, 150}));
  Arrive(coins, Arrival::Pop);
  Sunburst(coins, Center({140, 140}, {0, 24}));
  panel.coinsTransform = Picture(coins, "Icon", "ui/icons/coin", Center({88, 88}, {0, 24})).gameObject();
  panel.coinsCountLabel = Text(coins, "Count", "", Heading(44), Center({140, 52}, {0, -50}));
  // The coin jumps while the number stays still, since the Bump sits on the icon and only watches
  // the label.
  panel.coinsTransform->AddComponent<Bump>(*panel.coinsCountLabel);

  // Goals and coins share the well: both are listed for hiding, and each display style shows just
  // its own box.
  panel.widgetsToHide = {goals, coins};
  panel.goalsDisplayStyle.Show(goals);
  panel.coinsDisplayStyle.Show(coins);
}

void AddScore(GameObject& board, GoalsPanel& panel) {
  GameObject& score = Box(board, "Score", Center({innerWidth, 58}));
  panel.pointsLabel = Text(score, "Points", "0", Heading(32), BottomStrip(38));
  Text(score, "Caption", "Score", Heading(20, palette::softInk), TopStrip(24));
}

void AddHintArrow(GameObject& row, PowerupsPanelPowerup& powerup) {
  // The arrow spans -134 to -62, just clear of the button's left edge at -58. The outer object is
  // turned and arrives while the picture inside bobs, so the two movements act on different
  // objects.
  GameObject& pointer = Box(row, "Arrow", Center({0, 0}, {-98, 0}));
  pointer.SetLocalRotation(Euler(0, 0, 90));
  KeepMoving(Picture(pointer, "Image", "ui/icons/arrow", Center({72, 72})).gameObject(), Idling::Bob, 1.6f);
  Arrive(pointer, Arrival::Pop);
  powerup.arrowAnimator = pointer;
}

void LayOutPowerupButton(GameObject& row) {
  Center({powerupRowHeight, powerupRowHeight}).ApplyTo(row);
  auto& powerup = row.AddComponent<PowerupsPanelPowerup>();
  Button& button = IconButton(row, "Button", "", Tint::Cream, Center({116, 116}));
  button.onClick.Connect(powerup, &PowerupsPanelPowerup::ButtonCallback_OnPressed);
  GameObject& face = FaceOf(button);
  face.Find("Icon")->SetActive(false);
  // The template serves any powerup, so it carries a picture of each type and
  // PowerupsPanelPowerup::Init picks one. A picture left out of `objectsToHide` would stay visible
  // beside another powerup's.
  for (PowerupType type : allPowerupTypes) {
    Image& icon = AddPowerupIcon(face, type, Center({84, 84}, {0, 6}));
    powerup.objectsToHide.emplace_back(icon.gameObject());
    powerup.icons.powerups.push_back({type, icon.gameObject()});
    powerup.activeStyle.styleChanges.push_back({icon, colors::white});
    powerup.notActiveStyle.styleChanges.push_back({icon, colors::white.WithAlpha(0.78f)});
  }
  powerup.countLabel = Badge(face, "Count", "", Tint::Green, BottomRight({50, 46}, {-4, -2}));
  powerup.countLabel->SetStyle(Outlined(31, Tint::Green));
  face.Find("Count")->AddComponent<Bump>(*powerup.countLabel);
  AddHintArrow(row, powerup);
}

}  // namespace

// Everything scales with `size`: at 100 the icon's margin is 6, the text 40 and the tick 48.
GoalsPanelGoal& LayOutGoalTile(GameObject& widget, float size) {
  Center(Vec2(size)).ApplyTo(widget);
  return MakeGoal(widget, Fill(0.06f * size), Aligned(Outlined(0.4f * size, Tint::Cream), TextAlign::Right),
                  BottomRight({size, 0.44f * size}, Vec2(-0.03f * size)), BottomRight(Vec2(0.48f * size)));
}

// Any type but Hammer gets the power hammer's picture, so a new type needs its own case here.
Image& AddPowerupIcon(GameObject& parent, PowerupType type, const Place& place) {
  return type == PowerupType::Hammer ? Picture(parent, "Hammer", "ui/boosters/hammer", place)
                                     : Picture(parent, "PowerHammer", "ui/boosters/power_hammer", place);
}

GoalsPanel& AddGoalsPanel(GameObject& parent) {
  GameObject& board = Column(parent, "GoalsPanel", 8, Left({216, 0}, {18, -18}));
  auto& column = *board.GetComponent<LayoutGroup>();
  column.fitsHeight = true;
  column.padding = {0, 30};
  board.AddComponent<Image>(SpriteOf(Surface::Framed)).borderScale = 0.6f;
  Arrive(board, Arrival::FromLeft);

  auto& panel = board.AddComponent<GoalsPanel>();
  AddMoves(board, panel);
  AddGoalsAndCoins(board, panel);
  AddScore(board, panel);
  return panel;
}

Label& AddLevelSign(GameObject& goalsPanel) {
  Label& word = Ribbon(goalsPanel, "Level", "Level", Tint::Coral, Top({244, 72}, {0, -40}));
  // Must be read before the word moves, because afterwards the word's parent is the line.
  GameObject& ribbon = *word.gameObject().parent();
  // Keeps the panel's column from stacking the ribbon as one more row.
  ribbon.AddComponent<IgnoreLayout>();
  GameObject& line = Row(ribbon, "Line", 8, Fill(0, 24, 0, 5));
  Label& number = Text(line, "Number", "", word.style(), Center({0, 44}));
  word.gameObject().SetParent(&line);
  // The number was added first, so the word has to be put before it to read as Level 12.
  word.gameObject().SetAsFirstSibling();
  Center({0, 44}).ApplyTo(word.gameObject());
  word.SetFit(TextFit::Width);
  number.SetFit(TextFit::Width);
  return number;
}

PowerupsPanel& AddPowerupsPanel(GameObject& parent) {
  // Two types give 2 * 132 + 60 = 324, which leaves 30 above and below the buttons. The height
  // follows the list of types, not the catalogue.
  const Vec2 size{164, powerupRowHeight * allPowerupTypes.size() + 60};
  GameObject& board = Panel(parent, "PowerupsPanel", Surface::Wood, Right(size, {28, 0})).gameObject();
  Arrive(board, Arrival::FromRight);
  auto& panel = board.AddComponent<PowerupsPanel>();
  panel.container = panel.powerupsPool.parent = board;
  panel.powerupsPool.templateObject = board.AddTemplate("Powerup", LayOutPowerupButton);
  return panel;
}

}  // namespace rivetta::NXMatch3
