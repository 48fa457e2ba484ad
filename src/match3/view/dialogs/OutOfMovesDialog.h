// Offers extra moves to a player who has run out. It only asks: whoever is called back pays, and hides it.
// It is filled whenever it comes to the top, so after a visit to the shop it shows the new balance.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/helpers/ComponentPool.h"
#include "meta/offers/MovesOffer.h"

namespace rivetta {
class Image;
class Label;
class RankedBoostersContainer;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

class Match3Game;
class MultiLevelGoals;

// One kind of powerup that comes with the moves.
class OutOfMovesDialogPowerup : public Component {
 public:
  struct PowerupContainer {
    ChipType powerupType = ChipType::Bomb;
    Handle<GameObject> container;
    Handle<Image> image;
  };

  void Init(ChipType powerupType, int count);

  std::vector<Handle<GameObject>> widgetsToHide;
  std::vector<PowerupContainer> powerups;
  Handle<Label> countLabel;
};

class OutOfMovesDialog : public Component {
 public:
  using OutOfMovesDelegate = std::function<void(OutOfMovesDialog&)>;

  // The goals must last until it is hidden.
  void Show(MovesOffer made, Match3Game& board, const MultiLevelGoals& stageGoals, OutOfMovesDelegate yes,
            OutOfMovesDelegate no);
  void Hide();

  void OnBuyClicked();
  void OnNotBuyClicked();

  // "{0}" stands for the price, and for the number of moves.
  std::string playButtonFormat;
  std::string movesCountFormat;
  Handle<Label> buttonLabel;
  Handle<Label> movesCounterLabel;
  Handle<Label> coinsLabel;
  ComponentPool goalsPool;
  ComponentPool powerupsPool;
  Handle<RankedBoostersContainer> rankedBoosters;

  Handle<Match3Game> game;
  MovesOffer offer;

 private:
  void OnEnable() override;

  const MultiLevelGoals* goals = nullptr;
  OutOfMovesDelegate onYes;
  OutOfMovesDelegate onNo;
};

}  // namespace rivetta::NXMatch3
