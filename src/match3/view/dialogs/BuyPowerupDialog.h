// Sells one pack of a powerup during a level. It is registered with the screen stack but never pushed: it
// shows and hides itself. A player who cannot pay is taken to the shop.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "match3/view/hud/PowerupIcons.h"
#include "meta/offers/PowerupsDB.h"

namespace rivetta::NXMatch3 {

class BuyPowerupDialog : public Component {
 public:
  struct InitArguments {
    PowerupsDB::PowerupDefinition* powerup = nullptr;
    std::function<void(bool)> onSuccess;

    PowerupType powerupType() const { return powerup->type; }
  };

  static BuyPowerupDialog* instance();
  // The callback hears whether the pack was bought, unless the dialog is hidden from outside.
  static void Show(PowerupsDB::PowerupDefinition& offered, std::function<void(bool)> whenAnswered);
  void Hide() { gameObject().SetActive(false); }
  // Tells the caller whether the pack was bought.
  void OnComplete(bool success) { Call(initArguments.onSuccess, success); }

  void ButtonCallback_OnPressed();
  void ButtonCallback_OnHide();

  Handle<Label> titleLabel;
  Handle<Label> descriptionLabel;
  Handle<Label> priceLabel;
  Handle<Label> quantityLabel;
  // Hidden before the powerup's own picture is shown.
  std::vector<Handle<GameObject>> widgetsToHide;
  PowerupIcons icons;

 private:
  void Init(PowerupsDB::PowerupDefinition& offered, std::function<void(bool)> whenAnswered);

  InitArguments initArguments;
};

}  // namespace rivetta::NXMatch3
