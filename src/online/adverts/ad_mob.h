#pragma once

#include <functional>
#include <string>

#include "core/game_component.h"
#include "core/upward_calls.h"
#include "platform/services/advert_networks.h"

namespace featherfield {

class AdsHelper;

// Loads and shows adverts, for the whole run. A reward is earned with the first network's advert;
// failing that with the second's; and when neither has one it is paid at once.
class AdMob : public GameComponent, public AdvertService {
 public:
  using GiveReward = std::function<void()>;

  bool isUAdLoad = false;      // The second network has an advert.
  GiveReward RewardCallBack2;  // Runs whenever one of those is watched to its end.

  void SetupUIInfo(AdsHelper& rewards);
  bool CheckRewardAdReady() const override;

  void OnAdDoubleCoinBtnClick() { ShowAdFor(AdvertReward::kDoubleFeathers); }
  void OnAdDiaBtnClick() { ShowAdFor(AdvertReward::kDiamonds); }
  void SliverCoin_OnAdDoubleBtnClick() { ShowAdFor(AdvertReward::kDoubleSilverFeathers); }
  void OnAdEggBtnClick();

  // The head of the chain. `reward` runs once at most, and only for the first network's advert.
  void ShowAd(GiveReward reward);
  // The second network's placement.
  void ShowAd();
  void LoadAd();

 private:
  // One of the first network's.
  struct Advert {
    AdvertId id{};
    bool isLoaded = false;
  };

  void Awake() override;
  void Start() override;
  void Update() override;

  void ShowAdFor(AdvertReward kind);
  bool ShowAdmob() { return ShowIfReady(rewardedAd); }
  void AdmobShow() { ShowIfReady(interstitial); }
  void CreateAndLoadRewardedAd() { Replace(rewardedAd, AdvertFormat::kRewarded, adUnitId); }
  void LoadInterstitialAd() { Replace(interstitial, AdvertFormat::kInterstitial, _adUnitId); }

  void Replace(Advert& advert, AdvertFormat format, const std::string& unitId);
  bool CanShow(const Advert& advert) const;
  bool ShowIfReady(const Advert& advert);

  void OnRewardedNotice(const AdvertNotice& notice);
  void OnInterstitialNotice(const AdvertNotice& notice);
  void OnPlacementNotice(const PlacementNotice& notice);

  FirstAdvertNetwork& first() const { return runtime().services().firstAdverts; }
  SecondAdvertNetwork& second() const { return runtime().services().secondAdverts; }

  Handle<AdsHelper> UA;  // Empty outside the main scene.
  GiveReward RewardCallBack;
  Advert rewardedAd;
  Advert interstitial;
  AdvertId shownAd_{};   // The rewarded advert shown last: its reward may come after it has closed.
  std::string adUnitId;  // The first network's rewarded unit.
  std::string UadId;     // The second network's game.
  std::string _adUnitId;  // Its rewarded placement, and the interstitial's unit too.
};

}  // namespace featherfield
