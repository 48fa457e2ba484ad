/*
 * Builds the developer's page: three cards side by side, each a titled column of buttons. Local
 * helpers do the repeated work: addCard returns the column to fill, and addButton ties a caption
 * to a callback of the screen, which therefore has to be added before them. The editors and the
 * room list have no callback there and are pushed by layer name instead.
 */
#include "app/navigation/NavigationButton.h"
#include "app/navigation/NavigationManager.h"
#include "app/settings/InGameSettingsScreen.h"
#include "app/settings/SettingsScreen.h"
#include "app/theme/Theme.h"

namespace rivetta {

void LayOutSettingsScreen(GameObject& layer) {
  using namespace theme;
  auto& screen = layer.AddComponent<SettingsScreen>();
  screen.escToGoBack = true;
  const PageParts page = PageFrame(layer, "Developer", Tint::Purple);
  page.back.onClick.Connect(screen, [&screen] { screen.OnGoBack(*NavigationManager::instance()); });
  Sounding(IconButton(layer, "PlayerSettings", "ui/glyphs/settings", Tint::Teal,
                      TopRight(iconButtonSize, {20, 14})))
      .onClick.Connect(screen, [] { NavigationManager::Find<InGameSettingsScreen>()->Show(); });

  // Three cards of 360 and two gaps of 28 take 1136 of the row's 1160, so a fourth card needs a
  // new layout.
  GameObject& cards = Row(page.content, "Cards", 28, Center({1160, 520}, {0, 6}));
  // The return type has to be written out: a deduced one would drop the reference and return the
  // object by value.
  const auto addCard = [&](const std::string& title, std::string_view icon) -> GameObject& {
    GameObject& card = Panel(cards, title, Surface::Card, Center({360, 520})).gameObject();
    Picture(card, "Icon", icon, Top({96, 96}, {0, 24}));
    Text(card, "Title", title, Heading(36), TopStrip(48, 122));
    // The margin of 180 clears the title, which ends at 122 + 48 = 170. With 30 at the other end,
    // 310 is left for buttons; the four of the first card need 4 * 68 + 3 * 10 = 302.
    GameObject& column = Column(card, "Buttons", 10, Fill(20, 30, 20, 180));
    column.GetComponent<LayoutGroup>()->alignment = {0.5f, 1};
    return column;
  };
  const auto addButton = [&](GameObject& column, const std::string& name, const std::string& caption,
                             Tint tint, void (SettingsScreen::*callback)()) -> GameObject& {
    Button& button = Sounding(TextButton(column, name, caption, tint, Center({300, 68})));
    button.onClick.Connect(screen, callback);
    return button.gameObject();
  };

  GameObject& testing = addCard("Testing", "ui/icons/tasks");
  // This button and the next are kept on the screen, because OnEnable shows or hides them by the
  // debug setting.
  screen.stagesSelectionButton = addButton(testing, "Stages", "Choose stage", Tint::Teal,
                                           &SettingsScreen::ButtonCallback_ShowStageSelectionScreen);
  screen.experimentsButton = addButton(testing, "Experiments", "Experiments", Tint::Teal,
                                       &SettingsScreen::ButtonCallback_ShowExperimentsScreen);
  // Fills the testing card only, so the room button further down repeats these steps for its own
  // card. The target has to match the name of the layer to push.
  const auto addLink = [&](const std::string& name, const std::string& caption, const std::string& target) {
    Button& button = TextButton(testing, name, caption, Tint::Purple, Center({300, 68}));
    Navigating(button, NavigationButton::ActionType::Push, target);
  };
  addLink("Editor", "Level editor", "InGameLevelEditorScreen");
  addLink("Visualiser", "Level visualiser", "LevelEditorVisualizer");

  GameObject& rewards = addCard("Rewards", "ui/icons/gift");
  addButton(rewards, "GiveStars", "+10 000 " + InlineIcon("star"), Tint::Green,
            &SettingsScreen::ButtonCallback_GiveStars);
  addButton(rewards, "DailyGifts", "Daily gifts", Tint::Green,
            &SettingsScreen::ButtonCallback_ShowDailyGifts);
  Navigating(TextButton(rewards, "Rooms", "Open any room", Tint::Green, Center({300, 68})),
             NavigationButton::ActionType::Push, "SelectRoomScreen");

  GameObject& erasing = addCard("Start over", "ui/icons/warning");
  // The two resets close the page once they have run, while clearing the downloads stays on it.
  addButton(erasing, "Reset", "Reset progress", Tint::Coral,
            &SettingsScreen::ButtonCallback_ResetGameProgress);
  addButton(erasing, "ResetAndGiveStars", "Reset, +10 000 " + InlineIcon("star"), Tint::Coral,
            &SettingsScreen::ButtonCallback_ResetAndGiveStars);
  addButton(erasing, "ClearCache", "Clear downloads", Tint::Coral,
            &SettingsScreen::ButtonCallback_ClearCache);
}

}  // namespace rivetta
