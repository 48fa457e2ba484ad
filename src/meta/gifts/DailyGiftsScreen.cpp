/*
 * Lays out seven day cards, six small ones in two rows of three with a big one to their right, and
 * hands out the current day's gift on a tap. `Init` runs on each enabling, so the cards are placed
 * and marked afresh. The tap closes this screen before it grants, and the gift box opens only if
 * the grant succeeds.
 */
#include "meta/gifts/DailyGiftsScreen.h"

#include <algorithm>

#include "app/navigation/NavigationManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "meta/gifts/DailyGiftsScreenGiftCard.h"
#include "meta/gifts/GiftBoxScreen.h"
#include "meta/gifts/GiftsDefinitionDB.h"

namespace rivetta {

namespace {

void PlaceDayCard(ComponentPool& pool, int day, Vec2 position) {
  const GiftsDefinitionDB* gifts = GiftsDefinitionDB::instance();
  auto& card = *pool.Next<DailyGiftsScreenGiftCard>();
  card.Init(day, 1, gifts && gifts->dailyGifts.IsSelected(day));
  card.gameObject().SetLocalPosition({position, 0});
  NXUtil::Show(card);
}

}  // namespace

void DailyGiftsScreen::Init() {
  constexpr int columns = 3;
  constexpr int smallDays = 6;
  const Vec2 small = smallGiftPanels.templateSizeDelta();
  const Vec2 big = bigGiftPanels.templateSizeDelta();
  const auto gap = static_cast<float>(padding);
  const float width = columns * (small.x + gap) + big.x;
  const Vec2 room = gameObject().rect().size() * screenSizePercent;
  // Shrinks only: a width of 450 in a room of 360 gives 0.8, while a layout that fits stays at 1.
  // The height counts the big card alone.
  scalingTransform->SetLocalScale(Vec3{std::min({room.x / width, room.y / big.y, 1.0f})});

  smallGiftPanels.Clear();
  bigGiftPanels.Clear();
  const Vec2 firstDay{(small.x - width) / 2 - gap, small.y / 2 + gap};
  for (int day = 0; day < smallDays; ++day) {
    // Day 4, for example, lands in the middle column of the second row.
    PlaceDayCard(smallGiftPanels, day, firstDay + (small + gap) * Vec2(day % columns, -(day / columns)));
  }
  PlaceDayCard(bigGiftPanels, smallDays, {(width - big.x) / 2 - gap, 0});
  smallGiftPanels.HideNotUsed();
  bigGiftPanels.HideNotUsed();
}

void DailyGiftsScreen::ButtonCallback_OnBackgroundClick() {
  NavigationManager& nav = *NavigationManager::instance();
  GiftsDefinitionDB* gifts = GiftsDefinitionDB::instance();
  const auto* today = gifts ? gifts->dailyGifts.currentDailyGift() : nullptr;
  if (!today) return nav.Pop();
  nav.Pop(false);
  // Built before `Give`, so the title and the gifts are those of the day being given, even if
  // `Give` changes which day is current.
  GiftBoxScreen::ShowArguments box{.title = fmt::format("Day {} gift", today->index + 1),
                                   .giftsDefinition = today->gifts,
                                   .isGiven = true};
  if (!gifts->dailyGifts.Give()) return;
  nav.GetObject<GiftBoxScreen>()->Show(std::move(box));
}

}  // namespace rivetta
