#pragma once

#include <array>
#include <vector>

#include "core/game_component.h"
#include "core/upward_calls.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

namespace featherfield {

// The rows of the diamond shop. The numbers travel on the bus; 4 is not used.
enum class UI_TYPE { DOUBLE_COIN, ADS_DIA, FOOD_INFINITY, FREE_DIA, DOUBLE_SILVER_COIN = 5 };

struct AdsHelper_UI {
  Handle<Node> row;
  Handle<Button> Basic_btn;
  Handle<Text> Basic_btn2;   // Its parent lies over the button while that is locked; it says why.
  Handle<Node> Basic_cover;  // Over the whole row, until season 2.
  Handle<Text> caption;
  Handle<Text> sign;  // On the field, with its parent, while the reward runs.
};

// The diamond shop, and what adverts pay. Durations and cool-downs pass only in the main scene.
class AdsHelper : public GameComponent, public AdvertRewards {
 public:
  Handle<Node> shopPanel;
  std::vector<Handle<Node>> Basic_freediaAlerts;

  AdsHelper_UI& Basic_GetUis(UI_TYPE group) {
    return Basic_Uis.at(static_cast<std::size_t>(group));
  }

  // The shop's buttons.
  void CoinDoubleBtn();
  void AdDiaBtn();
  void SilverCoinDoubleBtn();
  void OnFreeDiaBtnClick();
  // The first-run tutorial's endless food, which takes no advert. Later on it does nothing.
  void OnAdFoodBtnClick();

  void AdsBtn(AdvertReward kind) { adsNum = kind; }
  // The end of the chain: without `grantNow`, the second network's advert if it has one.
  void ShowRewardedAd(bool grantNow);
  // Pays what the advert under way was for, and forgets it.
  void HandleShowResult();

  void TextCreate(AdvertReward reward) override;
  void TextCreate(UI_TYPE group);
  // The endless-food row is there only while it is on offer or in use.
  void ShowFoodRow();

 private:
  struct Timer;

  void Start() override;
  Routine Ticker();
  void Tick(const Timer& timer);
  void InternetOnOFf();

  void Pay(AdvertReward kind);
  void Begin(UI_TYPE group);
  void GiveEndlessFood();
  bool IsFoodOnOffer() const;
  void FlyDiamonds(UI_TYPE from, int amount);

  // Brings the lock, the effect, the sign and the badges into line with the save.
  void Apply(const Timer& timer);
  void SetLocked(UI_TYPE group, bool locked, std::string_view reasonTerm);
  int Duration(const Timer& timer) const;
  int SecondsLeft(const Timer& timer) const;

  static const std::array<Timer, 4>& Timers();
  static const Timer& TimerOf(UI_TYPE group);

  std::array<AdsHelper_UI, 6> Basic_Uis;
  bool isOffline_ = false;  // As found when the scene started.
};

}  // namespace featherfield
