/*
 * Builds the stage page: a card with the stage's description between two arrows, which step the
 * screen's count down and up. The label starts empty, and RefreshLabel fills it through the handle
 * stored here.
 */
#include "app/settings/StageSelectionScreen.h"
#include "app/theme/Theme.h"

namespace rivetta {

void LayOutStageSelectionScreen(GameObject& layer) {
  using namespace theme;
  auto& screen = layer.AddComponent<StageSelectionScreen>();
  screen.escToGoBack = true;
  // Index 7, level A, database B and difficulty Hard give three lines: "Stage index 7", "A" and
  // "Hard B".
  screen.stageNameFormat = "Stage index {0}\n{1}\n{3} {2}";
  const PageParts page = PageFrame(layer, "Choose stage", Tint::Purple);
  Sounding(page.back, SFXType::CancelPress)
      .onClick.Connect(screen, &StageSelectionScreen::ButtonCallback_OnBack);

  // The well of 540, centred in 860, leaves 160 on each side; an arrow takes 34 + 100 = 134 of
  // that.
  GameObject& card = Panel(page.content, "Card", Surface::Card, Center({860, 360}, {0, 20})).gameObject();
  GameObject& well = Panel(card, "Well", Surface::Inset, Center({540, 220}, {0, 34})).gameObject();
  screen.stageLabel = Text(well, "Stage", "", Wrapping(Heading(42)), Fill(20));
  Text(card, "Hint", "This is the stage that Play starts next.", Body(26, palette::softInk),
       BottomStrip(44, 36));
  Sounding(IconButton(card, "Left", "ui/glyphs/left", Tint::Teal, Left({100, 100}, {34, 34})))
      .onClick.Connect(screen, &StageSelectionScreen::ButtonCallback_OnLeft);
  Sounding(IconButton(card, "Right", "ui/glyphs/right", Tint::Teal, Right({100, 100}, {34, 34})))
      .onClick.Connect(screen, &StageSelectionScreen::ButtonCallback_OnRight);
}

}  // namespace rivetta
