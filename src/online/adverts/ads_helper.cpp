/*
 * Keeps the timed rewards of the shop's rows and pays what an advert was watched for. Begin marks
 * a reward as taken in the save, Ticker counts its seconds down through Tick once a second, and
 * Apply turns the saved flag into locks, effects, signs and badges. Since both flag and seconds
 * live in the save, a running reward goes on from its last second when the scene starts again.
 * Payment goes through HandleShowResult, which pays the kind noted in adsNum.
 */
#include "online/adverts/ads_helper.h"

#include <algorithm>
#include <utility>

#include "core/app/data_manager.h"
#include "core/hub/dia_get.h"
#include "core/hub/prefs.h"
#include "core/numbers/count_text.h"
#include "core/numbers/saturating.h"
#include "core/shop_card.h"
#include "field/egg/egg.h"
#include "online/adverts/ad_mob.h"
#include "online/online_keys.h"
#include "shell/shell_keys.h"

namespace featherfield {
namespace {

using enum UI_TYPE;

constexpr int kAdvertCoolDown = kAdvertSeconds.fallback;
constexpr int kAdvertDiamonds = 30;
constexpr int kFreeDiamonds = 5;
constexpr int kLastStepWithFreeFood = 7;
constexpr int kEndlessFood = static_cast<int>(AdvertReward::kEndlessFood);

}  // namespace

// A row that is locked for a while once its reward is taken.
struct AdsHelper::Timer {
  UI_TYPE group;
  SaveKey<bool> taken;
  SaveKey<int> seconds;
  // Locks the row while its reward is free to take but the scene started offline. A reward already
  // running is not affected.
  bool needsNetwork = false;
  // Of a reward that lasts, rather than cools down.
  int Modifiers::*duration = nullptr;
  // The flag in Prefs that follows `taken`. A row with an effect also needs a sign, because Apply
  // fills one in for it.
  bool Prefs::*effect = nullptr;
};

const std::array<AdsHelper::Timer, 4>& AdsHelper::Timers() {
  static constexpr std::array<Timer, 4> kTimers{{
      {DOUBLE_COIN, kAdvertRunning("0"), kAdvertSeconds("0"), true, &Modifiers::adsDouble,
       &Prefs::isAdsCoin},
      {ADS_DIA, kAdvertRunning("1"), kAdvertSeconds("1"), true},
      {DOUBLE_SILVER_COIN, kAdvertRunning("5"), kAdvertSeconds("5"), false,
       &Modifiers::SliverCoin_adsDouble, &Prefs::isAdsSilverCoin},
      {FREE_DIA, kFreeDiamondsTaken, kFreeDiamondsSeconds},
  }};
  return kTimers;
}

// The group must be in the table. FOOD_INFINITY is not, and for it the search would return the
// end, which must not be dereferenced.
const AdsHelper::Timer& AdsHelper::TimerOf(UI_TYPE group) {
  return *std::ranges::find(Timers(), group, &Timer::group);
}

// The connection is looked up first because Apply reads isOffline_. Applying the timers here
// restores running rewards at once, not after the first second.
void AdsHelper::Start() {
  InternetOnOFf();
  for (const Timer& timer : Timers()) Apply(timer);
  StartRoutine(Ticker());
  Instance<AdMob>()->SetupUIInfo(*this);
  bus().Basic_SetEvent<ADS_HELPER___BASIC__TEXT_CREATE>(
      *this, [this](int group) { TextCreate(static_cast<UI_TYPE>(group)); });
}

void AdsHelper::InternetOnOFf() { isOffline_ = !data().IsInternetAvailable(); }

Routine AdsHelper::Ticker() {
  for (;;) {
    if (store().Get(kSeason2Open)) Basic_GetUis(DOUBLE_SILVER_COIN).Basic_cover->SetActive(false);
    co_await Seconds(1);
    for (const Timer& timer : Timers()) Tick(timer);
  }
}

// With 1 second left this saves 0; the next tick gets -1, clears the flag and puts the full
// duration back, ready for the next Begin. A reward saved at N seconds therefore ends on tick N +
// 1.
void AdsHelper::Tick(const Timer& timer) {
  if (!store().Get(timer.taken)) return;
  const int left = SecondsLeft(timer) - 1;
  if (left < 0) store().Set(timer.taken, false);
  store().SetAndSave(timer.seconds, left < 0 ? Duration(timer) : left);
  Apply(timer);
  TextCreate(timer.group);
}

int AdsHelper::Duration(const Timer& timer) const {
  return timer.duration ? PF().*timer.duration : kAdvertCoolDown;
}

// A save without the key counts as a full duration, and a negative value as 0, so that it ends on
// the next tick.
int AdsHelper::SecondsLeft(const Timer& timer) const {
  return std::max(store().Get(timer.seconds, Duration(timer)), 0);
}

void AdsHelper::Apply(const Timer& timer) {
  const bool taken = store().Get(timer.taken);
  if (taken) {
    SetLocked(timer.group, true, timer.effect ? "적용 중" : "충전 중");
  } else {
    SetLocked(timer.group, timer.needsNetwork && isOffline_, "오프라인");
  }
  // Apply runs each second while a reward is taken, so the income line is rebuilt only when the
  // flag really changes.
  if (timer.effect) {
    // The income line counts the doubling in.
    if (std::exchange(PF().*timer.effect, taken) != taken) PF().SecondText();
    Text& sign = *Basic_GetUis(timer.group).sign;
    sign.node().parent()->SetActive(taken);
    sign.SetText(MinutesAndSeconds(SecondsLeft(timer)));
  }
  if (timer.group == FREE_DIA) {
    for (const Handle<Node>& badge : Basic_freediaAlerts) badge->SetActive(!taken);
  }
}

void AdsHelper::SetLocked(UI_TYPE group, bool locked, std::string_view reasonTerm) {
  const AdsHelper_UI& ui = Basic_GetUis(group);
  ui.Basic_btn->interactable = !locked;
  ui.Basic_btn2->node().parent()->SetActive(locked);
  if (locked) ui.Basic_btn2->SetText(Localize(reasonTerm));
}

void AdsHelper::CoinDoubleBtn() { Instance<AdMob>()->OnAdDoubleCoinBtnClick(); }
void AdsHelper::AdDiaBtn() { Instance<AdMob>()->OnAdDiaBtnClick(); }
void AdsHelper::SilverCoinDoubleBtn() { Instance<AdMob>()->SliverCoin_OnAdDoubleBtnClick(); }

// The flag is checked here as well as on the button, so a click during the cool-down pays nothing.
void AdsHelper::OnFreeDiaBtnClick() {
  if (store().Get(kFreeDiamondsTaken)) return;
  Begin(FREE_DIA);
  FlyDiamonds(FREE_DIA, kFreeDiamonds);
}

void AdsHelper::OnAdFoodBtnClick() {
  if (!IsFoodOnOffer()) return;
  store().Set(kAdvertSeconds(kEndlessFood), kAdvertCoolDown);
  GiveEndlessFood();
}

bool AdsHelper::IsFoodOnOffer() const {
  return store().Get(kTutorialGiftDue) && data().tutorial <= kLastStepWithFreeFood;
}

void AdsHelper::ShowFoodRow() {
  Basic_GetUis(FOOD_INFINITY).row->SetActive(IsFoodOnOffer() || PF().isInfinity);
  TextCreate(FOOD_INFINITY);
}

// AdsBtn must have noted the kind beforehand. With no advert ready, one is requested for a later
// call and this reward is paid straight away.
void AdsHelper::ShowRewardedAd(bool grantNow) {
  AdMob& service = *Instance<AdMob>();
  if (!grantNow && service.isUAdLoad) {
    // The callback may outlive the scene, so it holds a handle and does nothing once this
    // component is gone.
    service.RewardCallBack2 = [self = Handle<AdsHelper>(this)] {
      if (self) self->HandleShowResult();
    };
    service.ShowAd();
    return;
  }
  if (!grantNow) service.LoadAd();
  HandleShowResult();
}

// The kind is reset before it is paid, so a second call finds kNone and pays nothing.
void AdsHelper::HandleShowResult() { Pay(std::exchange(adsNum, AdvertReward::kNone)); }

void AdsHelper::Pay(AdvertReward kind) {
  switch (kind) {
    case AdvertReward::kDoubleFeathers: Begin(DOUBLE_COIN); break;
    case AdvertReward::kDoubleSilverFeathers: Begin(DOUBLE_SILVER_COIN); break;
    case AdvertReward::kDiamonds:
      Begin(ADS_DIA);
      // With adsDia at 10 this is 30 + 10 = 40, or 80 when the draw doubles it. Both steps
      // saturate rather than overflow.
      FlyDiamonds(ADS_DIA, SaturatingMul(SaturatingAdd(kAdvertDiamonds, PF().adsDia),
                                         DrawDiamondDoubling(store(), random()) ? 2 : 1));
      break;
    case AdvertReward::kEggFeathers:
      PF().EG->EggGet(Currency::kFeathers, EggAdvertFeathers(PF(), RM()));
      break;
    case AdvertReward::kEggDiamonds:
      // The doubling is good for one payment: reading it clears it.
      PF().EG->EggGet(Currency::kDiamonds, std::exchange(eggDiaDouble, false)
                                               ? 2 * kEggAdvertDiamonds
                                               : kEggAdvertDiamonds);
      break;
    case AdvertReward::kEndlessFood: GiveEndlessFood(); break;
    case AdvertReward::kNone: break;
  }
}

// The seconds are not written here: Tick left them at the full duration, and a missing key reads
// as that too.
void AdsHelper::Begin(UI_TYPE group) {
  const Timer& timer = TimerOf(group);
  store().SetAndSave(timer.taken, true);
  Apply(timer);
}

// Nothing counts it down: it lasts as long as the scene.
void AdsHelper::GiveEndlessFood() {
  store().SetAndSave(kAdvertRunning(kEndlessFood), true);
  PF().isInfinity = true;
  PF().FoodTextUpdate();
  SetLocked(FOOD_INFINITY, true, "적용 중");
}

void AdsHelper::FlyDiamonds(UI_TYPE from, int amount) {
  Instance<DiamondFlight>()->DiaGet(Basic_GetUis(from).Basic_btn->node(), amount);
}

void AdsHelper::TextCreate(AdvertReward reward) {
  if (reward == AdvertReward::kDoubleFeathers) TextCreate(DOUBLE_COIN);
  if (reward == AdvertReward::kDiamonds) TextCreate(ADS_DIA);
}

// Tick calls this each second, so nothing is built while the shop is closed. `show` looks up a
// timer, which is why FOOD_INFINITY sets its caption without it.
void AdsHelper::TextCreate(UI_TYPE group) {
  if (!shopPanel->activeSelf()) return;
  const auto show = [&](const std::string& title, const std::string& description) {
    const int seconds = SecondsLeft(TimerOf(group));
    Basic_GetUis(group).caption->SetText(ShopText(
        title,
        Localize("쿨타임") + " " + std::to_string(seconds) + Localize("초") + "\n" + description));
  };
  const auto showDoubling = [&](std::string_view currencyTerm) {
    show(std::to_string(Duration(TimerOf(group))) + Localize("초 동안") + " " +
             Localize(currencyTerm) + " " + Localize("2배"),
         Localize("깃털 2배를 위해 광고 시청"));
  };

  switch (group) {
    case DOUBLE_COIN: showDoubling("깃털"); break;
    case DOUBLE_SILVER_COIN: showDoubling("은빛 깃털"); break;
    case ADS_DIA: {
      // The same sum as Pay uses, without the chance of doubling, which is drawn only on payment.
      const int diamonds = SaturatingAdd(kAdvertDiamonds, PF().adsDia);
      show(FillIn(Localize("다이아 {diamonds}개"), "diamonds",
                  WithThousands(diamonds, ShownLanguage())),
           Localize("광고를 보면 받을 수 있어요."));
      break;
    }
    case FOOD_INFINITY:  // It has no timer, so no cool-down to show.
      Basic_GetUis(group).caption->SetText(
          ShopText(Localize("먹이 무한"), Localize("10분 먹이 무한을 위해 광고시청")));
      break;
    case FREE_DIA: show(Localize("무료 다이아 5개"), Localize("무료 다이아 5개 받기")); break;
  }
}

}  // namespace featherfield
