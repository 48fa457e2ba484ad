/*
 * Builds the two screens out of theme parts and connects their buttons to the components that act
 * on them. The rooms themselves are not known here: both screens fill in their cards or rows when
 * they are enabled.
 */
#include "rooms/select/SelectRoomLayouts.h"

#include "app/navigation/NavigationManager.h"
#include "app/theme/Theme.h"
#include "meta/home/CarouselLayout.h"
#include "rooms/select/ScrollableSelectRoomScreen.h"
#include "rooms/select/SelectRoomScreen.h"

namespace rivetta {

using namespace theme;

void LayOutRoomCarousel(GameObject& layer) {
  // A view of one card's width lets the first and the last card come to rest in the middle.
  LayOutCarousel(layer.AddComponent<ScrollableSelectRoomScreen>(), "Our Home", carouselCardSize.x,
                 [](GameObject& card) -> CarouselCard& {
                   // The carousel sees only a CarouselCard, but the screen later asks its cards
                   // for this exact component, so the type added here must match.
                   return card.AddComponent<ScrollableSelectRoomScreenButton>();
                 });
}

void LayOutSelectRoomScreen(GameObject& layer) {
  auto& screen = layer.AddComponent<SelectRoomScreen>();
  screen.escToGoBack = true;
  const PageParts page = PageFrame(layer, "Rooms", Tint::Purple);
  Sounding(page.back, SFXType::CancelPress).onClick.Connect(screen, [] {
    NavigationManager::instance()->Pop();
  });

  GameObject& panel = Panel(page.content, "Panel", Surface::Framed, Center({620, 520})).gameObject();
  // The parent has to be set first, because the next statement adds the row's template under it.
  screen.buttonsPool.parent = ScrollList(panel, "List", Scrolling::Vertical, 8, Fill(40)).content;
  screen.buttonsPool.templateObject = screen.buttonsPool.parent->AddTemplate("Room", [](GameObject& row) {
    Center({500, 72}).ApplyTo(row);
    auto& entry = row.AddComponent<SelectRoomScreenButton>();
    Button& button = ListRow(row, "Button", "", Fill());
    button.onClick.Connect(entry, &SelectRoomScreenButton::Callback_OnClick);
    // The caption starts out blank; SelectRoomScreenButton::Init writes the room's name through
    // this handle.
    entry.roomNameLabel = CaptionOf(button);
  });
}

}  // namespace rivetta
