// The layouts of the screens before and after a level, and of the shop. Each fills an object that covers the
// screen.
#pragma once

namespace rivetta {

class GameObject;

void LayOutPreGameDialog(GameObject& layer);
void LayOutOutOfLivesDialog(GameObject& layer);
void LayOutWinScreen(GameObject& layer);
void LayOutWellDoneScreen(GameObject& layer);
void LayOutGiftBoxScreen(GameObject& layer);
void LayOutDailyGiftsScreen(GameObject& layer);
void LayOutRatingScreen(GameObject& layer);
void LayOutShop(GameObject& layer);
void LayOutPurchaseConfirmScreen(GameObject& layer);

}  // namespace rivetta
