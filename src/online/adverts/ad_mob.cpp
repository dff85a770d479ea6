/*
 * Keeps a rewarded advert and an interstitial from one network and a placement from a second, and
 * hands out the reward for a rewarded view. Requests return no result here: Update drains the
 * notices of both networks, and those set the loaded flags, ask for the next advert and run the
 * reward callbacks. A reward request tries the first network and otherwise goes back to the
 * rewards helper.
 */
#include "online/adverts/ad_mob.h"

#include <utility>

#include "core/app/data_manager.h"
#include "core/hub/prefs.h"
#include "field/egg/egg.h"
#include "online/adverts/ads_helper.h"
#include "platform/base/log.h"
#include "platform/services/settings.h"

namespace featherfield {
namespace {

// What both formats report and nothing depends on.
void LogEngagement(const AdvertNotice& notice) {
  using enum AdvertNotice::Kind;
  switch (notice.kind) {
    case kPaid: Log("Rewarded ad paid " + notice.detail + "."); break;
    case kImpression: Log("Rewarded ad recorded an impression."); break;
    case kClicked: Log("Rewarded ad was clicked."); break;
    case kOpened: Log("Rewarded ad full screen content opened."); break;
    default: break;
  }
}

std::string Trouble(const PlacementNotice& notice) {
  return notice.placement + ": " + notice.error + " - " + notice.message;
}

}  // namespace

// The adverts, their flags and a waiting reward live in this object, so a scene change must not
// take it away.
void AdMob::Awake() { node().KeepAcrossScenes(); }

void AdMob::Start() {
  const Settings& settings = runtime().services().settings;
  const bool testMode = data().isDebugBuild;
  // A debug build swaps the first network's unit for a test one. The second keeps its IDs and is
  // told of test mode when it is initialized.
  adUnitId = settings.Text(testMode ? "adverts.testRewardedUnit" : "adverts.rewardedUnit");
  UadId = settings.Text("adverts.secondGameId");
  _adUnitId = settings.Text("adverts.secondPlacement");

  // Said once here, rather than as a failure of every request that they cannot fill.
  if (first().StandsIn() && second().StandsIn()) {
    Log("There are no advert networks on this device.");
  } else if (first().StandsIn() || second().StandsIn()) {
    Log("One of the two advert networks is not on this device.");
  }
  // The first network is started before the two requests below. The second is not asked for an
  // advert until its kInitialized notice arrives.
  first().Start(settings.Text("adverts.appId"));
  second().Initialize(UadId, testMode);
  CreateAndLoadRewardedAd();
  LoadInterstitialAd();
}

void AdMob::Update() {
  for (const AdvertNotice& notice : first().TakeNotices()) {
    LogEngagement(notice);
    if (notice.kind == AdvertNotice::Kind::kRewardEarned) {
      // Matched against the advert that was shown, not the current one: closing it already puts a
      // new ID in rewardedAd, and the reward may come after that. The exchange empties the
      // callback before it runs, so a second notice pays nothing.
      if (notice.advert == shownAd_ && RewardCallBack) std::exchange(RewardCallBack, nullptr)();
    } else if (notice.advert == rewardedAd.id) {
      // Notices for an advert that has since been replaced match neither ID, and are dropped after
      // logging.
      OnRewardedNotice(notice);
    } else if (notice.advert == interstitial.id) {
      OnInterstitialNotice(notice);
    }
  }
  for (const PlacementNotice& notice : second().TakeNotices()) OnPlacementNotice(notice);
}

void AdMob::SetupUIInfo(AdsHelper& rewards) { UA = rewards; }

// Either network is enough, since ShowAd turns to the helper when the first has nothing to show.
bool AdMob::CheckRewardAdReady() const { return CanShow(rewardedAd) || isUAdLoad; }

// An egg that is present decides the reward; without one it is the kind the helper holds in
// adsNum.
void AdMob::OnAdEggBtnClick() { ShowAdFor(PF().EG ? PF().EG->MyReward : UA->adsNum); }

void AdMob::ShowAdFor(AdvertReward kind) {
  UA->AdsBtn(kind);
  // The helper is captured as a handle and tested again, because the reward comes much later and
  // the helper may be gone by then.
  ShowAd([rewards = UA] {
    if (rewards) rewards->ShowRewardedAd(true);
  });
}

void AdMob::ShowAd(GiveReward reward) {
  // Set before the advert is shown, so that the callback is in place whenever the reward notice
  // comes.
  RewardCallBack = std::move(reward);
  if (ShowAdmob()) {
    shownAd_ = rewardedAd.id;
  } else {
    UA->ShowRewardedAd(false);
  }
}

void AdMob::ShowAd() { second().Show(_adUnitId); }

void AdMob::LoadAd() { second().Load(_adUnitId); }

void AdMob::Replace(Advert& advert, AdvertFormat format, const std::string& unitId) {
  if (advert.isLoaded) first().Destroy(advert.id);
  // The new record carries only the new ID, so the advert does not count as loaded until its own
  // kLoaded notice comes.
  advert = {.id = first().Request(format, unitId)};
}

bool AdMob::CanShow(const Advert& advert) const {
  // The loaded flag alone is not enough: the network is asked again at the moment of showing.
  return advert.isLoaded && first().CanShow(advert.id);
}

bool AdMob::ShowIfReady(const Advert& advert) {
  if (!CanShow(advert)) return false;
  first().Show(advert.id);
  return true;
}

// A request that fails is not repeated: the run goes on without the first network.
void AdMob::OnRewardedNotice(const AdvertNotice& notice) {
  using enum AdvertNotice::Kind;
  switch (notice.kind) {
    case kLoaded: rewardedAd.isLoaded = true; break;
    case kFailedToLoad:
      if (!first().StandsIn()) Log("A rewarded advert failed to load: " + notice.detail);
      break;
    // An advert that could not open is used up like a closed one, so both lead to a new request.
    case kFailedToOpen: Log("A rewarded advert failed to open: " + notice.detail); [[fallthrough]];
    case kClosed: CreateAndLoadRewardedAd(); break;
    default: break;
  }
}

void AdMob::OnInterstitialNotice(const AdvertNotice& notice) {
  if (notice.kind == AdvertNotice::Kind::kLoaded) {
    interstitial.isLoaded = true;
    AdmobShow();
  } else if (notice.kind == AdvertNotice::Kind::kFailedToLoad && !first().StandsIn()) {
    Log("An interstitial advert failed to load: " + notice.detail);
  }
}

void AdMob::OnPlacementNotice(const PlacementNotice& notice) {
  using enum PlacementNotice::Kind;
  switch (notice.kind) {
    case kInitialized: LoadAd(); break;
    case kLoaded: isUAdLoad = true; break;
    case kFailedToLoad:
      if (!second().StandsIn()) Log("A placement's advert failed to load: " + Trouble(notice));
      // Takes back an earlier kLoaded, so that CheckRewardAdReady stops counting on this network.
      isUAdLoad = false;
      break;
    case kShowFailed:
      if (!second().StandsIn()) Log("A placement's advert failed to show: " + Trouble(notice));
      break;
    case kShowCompleted:
      if (notice.placement != _adUnitId) break;
      // Only a view watched to its end pays; one with any other completion leaves here without a
      // reward.
      if (notice.completion != PlacementNotice::Completion::kCompleted) break;
      if (RewardCallBack2) RewardCallBack2();
      LoadAd();
      break;
    case kFailedToInitialize:
    case kShowStarted:
    case kShowClicked: break;
  }
}

}  // namespace featherfield
