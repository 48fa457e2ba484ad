/*
 * Fills the given layer with a backdrop and a plate that pops in, with a bobbing cloud beside a
 * title, a status line and a progress bar, and hands that bar to the screen component as the image
 * its flows fill.
 */
#include "app/theme/Theme.h"
#include "services/sync/SyncGameScreen.h"

namespace rivetta {

void LayOutSyncGameScreen(GameObject& layer) {
  using namespace theme;
  auto& screen = layer.AddComponent<SyncGameScreen>();
  Backdrop(layer);

  // Small enough for the dialog that ends a login to cover it.
  GameObject& sign = Panel(layer, "Sign", Surface::Plate, Center({600, 250})).gameObject();
  Arrive(sign, Arrival::Pop);
  GameObject& emblem = Box(sign, "Emblem", Left({150, 150}, {34, 4}));
  Sunburst(emblem, Center({220, 220}));
  KeepMoving(Picture(emblem, "Cloud", "ui/icons/cloud", Fill()).gameObject(), Idling::Bob);

  GameObject& text = Box(sign, "Text", Fill(208, 44, 40, 36));
  Text(text, "Title", "Cloud save", Headline(54), TopStrip(66));
  Text(text, "Status", "Syncing your progress...", Outlined(28), TopStrip(40, 68));
  screen.fillImage = ProgressBar(text, "Bar", Tint::Green, BottomStrip(42));
}

}  // namespace rivetta
