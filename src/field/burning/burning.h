#pragma once

#include <vector>

#include "core/game_component.h"
#include "field/hold_repeat.h"
#include "platform/widgets/text.h"

namespace featherfield {

inline constexpr SaveKey<int> kBurningSeconds{"burningTime", 0};
inline constexpr SaveKey<int> kBurningPurchases{"BURNING_COUNT", 0};  // The paid ones.

// Burning mode: seconds bought with diamonds, in which food is thrown for free and doves merge by
// themselves. It is suspended while no field is shown.
class Burning : public GameComponent {
 public:
  static constexpr int burningDiaPrice = 10;
  static constexpr int kSecondsPerPurchase = 30;

  std::vector<Handle<Text>> burningTimeText;  // Each shows the seconds that are left.
  Handle<Text> Burning_priceText;
  Handle<Text> gainText;  // The seconds that one purchase adds.
  Handle<Node> holdHint;  // Says that holding buys again.
  Handle<Node> flames;    // Shown while it burns.
  Handle<Node> FBP;       // The cloud panel. The seconds are not counted while it is shown.

  // Once, when the field is ready.
  void StartBurning();

  // False shows the price as 0, for the tutorial's free go.
  void Burning_PriceText(bool isPrint);
  // The tutorial is at the step that gives the first go for nothing.
  bool IsFreeGoDue() const;
  // Not in that step, whose first go is free and only that: a hold there buys once, on release.
  bool RepeatsWhileHeld() const;
  // One purchase.
  void Burning_Doing();
  // One second of the countdown. It also switches the mode on and off.
  void CountDown();

  // A tap buys once, on release; holding buys again and again, where it repeats.
  void Burning_OnButtonDown() { hold_.Press(); }
  void Burning_OnButtonUp();
  void Burning_Enter() { hold_.SetOver(true); }
  void Burning_Exit() { hold_.SetOver(false); }

 private:
  // Long enough that a slow tap does not pay twice.
  static constexpr float Burning_clickTimer = 0.5f;

  void Update() override;

  int Price() const;
  int SecondsPerPurchase() const;
  bool IsSuspended() const { return ShownSeason() == SEASON::NONE; }
  void SetLit(bool lit);
  void Refresh();

  Routine BurningCreateCor();
  Routine BurningMergeDoveCor();
  Routine CountDownEverySecond();
  void BurningDoveList(float deleteTime);

  bool lit_ = false;  // On, whether suspended or not.
  // What the popup's price and hint were last written for.
  bool shownFree_ = false;
  bool shownRepeating_ = true;
  HoldRepeat hold_{Burning_clickTimer};
};

// On the popup: shows the price of the moment whenever it opens.
class BurningPopup : public GameComponent {
  void OnEnable() override;
};

}  // namespace featherfield
