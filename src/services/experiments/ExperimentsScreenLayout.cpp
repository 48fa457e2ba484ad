/*
 * Builds the tester's page in code. The screen component is added before the widgets, because the
 * text field is stored in it and the start button is connected to it.
 */
#include "app/navigation/NavigationButton.h"
#include "app/navigation/UILayer.h"
#include "app/theme/Theme.h"
#include "services/experiments/ExperimentsScreen.h"

namespace rivetta {

void LayOutExperimentsScreen(GameObject& layer) {
  using namespace theme;
  auto& screen = layer.AddComponent<ExperimentsScreen>();
  layer.AddComponent<UILayer>().escToGoBack = true;
  const PageParts page = PageFrame(layer, "Experiments", Tint::Purple);

  Navigating(page.back, NavigationButton::ActionType::Pop);

  GameObject& card = Panel(page.content, "Card", Surface::Card, Center({640, 380}, {0, 20})).gameObject();
  Text(card, "Heading", "Who is testing?", Heading(), TopStrip(56, 28));
  // Init writes the saved name through this handle and the start button reads it back, so it has
  // to be set before either runs.
  screen.label = InputField(card, "Name", "Your name", Top({480, 56}, {0, 100}));
  Text(card, "Warning", "Starting an experiment erases all progress.", Body(), Top({560, 60}, {0, 172}));
  TextButton(card, "Start", "Start", Tint::Green, Bottom(buttonSize, {0, 36}))
      .onClick.Connect(screen, &ExperimentsScreen::ButtonCallback_StartExperiment);
}

}  // namespace rivetta
