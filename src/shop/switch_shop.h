#pragma once

#include "core/game_component.h"

namespace featherfield {

inline constexpr SaveKey<bool> kWanderSwitchOwned{"MOVEONOFFBUY", true};
inline constexpr SaveKey<bool> kMergeSwitchOwned{"PLUSONOFFBUY", true};

// Sells the field's wander and merge switches. Every player has both from the start, so only
// development builds show the rows, and the field shows both switches to everyone.
class SwitchShop : public GameComponent {
 public:
  static constexpr int kPrice = 100;  // Diamonds.

  Handle<Node> moveOnOffBtn;
  Handle<Node> plusOnOffBtn;

  void MoveOnOff() { Buy(kWanderSwitchOwned); }
  void PlusOnOff() { Buy(kMergeSwitchOwned); }

 private:
  void Awake() override { ShowSwitches(); }

  void Buy(const SaveKey<bool>& owned);
  void ShowSwitches();
};

}  // namespace featherfield
