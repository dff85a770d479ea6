/*
 * Runs the main scene's counters: balances are read from and written to the save store, and the
 * labels are rebuilt from it and from the hub's own fields and modifiers. Payments test the
 * balance first, then either subtract and refresh the label or show a fading warning and flash the
 * counter red. Texts that depend on the season ask the bus which field is shown, and stay as they
 * are until it answers.
 */
#include "core/hub/prefs.h"
#include "core/numbers/count_text.h"
#include "core/numbers/saturating.h"
#include "core/tables/resources_manager.h"

namespace featherfield {
namespace {

constexpr int kIncomeLineFromDove = 15;
constexpr int kLastHintedCapacityLevel = 9;
constexpr float kWarningFadeSeconds = 1;

// What the counter gains in a second: a peck cycle is the rest and the pose held after the peck,
// and a running advert doubles each peck. A cycle of no length has no rate to show.
std::int64_t PerSecond(std::int64_t perPeck, float rest, float pose, bool doubled) {
  // With 100 a peck, a rest of 1.7 s, a pose of 0.3 s and an advert running, 200 feathers over 2 s
  // show as 100.
  const float cycle = rest + pose;
  const std::int64_t perCycle = SaturatingMul(perPeck, doubled ? 2 : 1);
  return cycle > 0 ? Truncate(static_cast<float>(perCycle) / cycle) : 0;
}

}  // namespace

Routine FlashRed(Handle<Text> label) {
  constexpr int kBlinks = 3;
  constexpr float kStepSeconds = 0.2f;  // Each half of a blink.
  // Even steps paint red and odd ones white, so the sixth and last leaves white. The handle is
  // tested again after each wait, since the label may be destroyed meanwhile.
  for (int step = 0; step < 2 * kBlinks && label; ++step) {
    label->color = step % 2 == 0 ? kShortfallRed : kWhite;
    co_await Seconds(kStepSeconds);
  }
}

// A zero line stands in until the season is known, as SecondText() does nothing before that.
void Prefs::Start() { secondText->SetText(IncomeLine(SEASON::_1, "0")); }

void Prefs::LoadEatSpeed() {
  // A stored pace counts only when it is above zero and quicker than the fallback; anything else
  // gives the fallback.
  const float stored = store().Get(kPeckSeconds);
  eatSpeed = stored > 0 && stored < kPeckSeconds.fallback ? stored : kPeckSeconds.fallback;
}

void Prefs::Season2_SettingEatSpeed() {
  Season2_eatSpeed = RM().Season2Item(SEASON2_ITEMS::DOVETIME).Current(store()).Basic_float;
}

int Prefs::Capacity(SEASON season) const {
  // Season 1 keeps its base capacity in the store, while any other season takes it from the
  // season-2 upgrade's current level. The modifier's extra room is added to both.
  if (season == SEASON::_1) return SaturatingAdd(store().Get(kCapacity), maxCountPlus);
  const auto& level = RM().Season2Item(SEASON2_ITEMS::DOVEMAXCOUNT).Current(store());
  return SaturatingAdd(SaturatingInt(level.Basic_GetValue(0)), Season2Dove_doveMaxCount_plus);
}

bool Prefs::HasRoom(SEASON season) const {
  return (season == SEASON::_1 ? doveCount : Season2Dove_doveCount) < Capacity(season);
}

void Prefs::CountPlus(const SaveKey<int>& key, int amount) {
  store().SetAndSave(key, SaturatingAdd(store().Get(key, 0), amount));
  DiaTextUpdate();
}

void Prefs::CountSub(const SaveKey<int>& key, int amount) {
  store().SetAndSave(key, SaturatingSub(store().Get(key, 0), amount));
  DiaTextUpdate();
}

// Unlike CountPlus(), this refreshes no label and applies no feather cap; both wait for
// CoinTextUpdate().
void Prefs::CountPlusLong(const SaveKey<std::int64_t>& key, std::int64_t amount) {
  store().SetAndSave(key, SaturatingAdd(store().Get(key, 0), amount));
}

void Prefs::CountSubLong(const SaveKey<std::int64_t>& key, std::int64_t amount) {
  store().SetAndSave(key, SaturatingSub(store().Get(key, 0), amount));
}

bool Prefs::PayFeathers(const SaveKey<std::int64_t>& balance, std::int64_t price) {
  if (store().Get(balance) < price) {
    // The key is recognised by the text of its name, so a copy of it works as well.
    const bool isSilver = std::string_view(balance.name) == std::string_view(kSilverFeathers.name);
    WarningPanel(Localize(isSilver ? "은빛 깃털이 부족합니다." : "깃털이 부족합니다."));
    CoinFail();
    return false;
  }
  CountSubLong(balance, price);
  CoinTextUpdate();
  return true;
}

bool Prefs::PayDiamonds(int price) {
  if (store().Get(kDiamonds) < price) {
    WarningPanel(Localize("다이아가 부족합니다."));
    DiaFail();
    return false;
  }
  // CountSub() refreshes the diamond counter itself, so no update call follows.
  CountSub(kDiamonds, price);
  return true;
}

void Prefs::DiaTextUpdate() {
  diaText->SetText(WithThousands(store().Get(kDiamonds), ShownLanguage()));
}

void Prefs::CoinTextUpdate() {
  // Additions saturate at the 64-bit limit, about 9.22e18, which is above the cap, so the excess
  // is trimmed here. It comes before the season test so that both balances are trimmed whichever
  // field is shown, or none.
  for (const auto* key : {&kFeathers, &kSilverFeathers}) {
    if (store().Get(*key) > kFeatherCap) store().SetAndSave(*key, kFeatherCap);
  }
  const SEASON season = ShownSeason().value_or(SEASON::NONE);
  if (season == SEASON::NONE) return;
  coinText->SetText(
      StringUnit(store().Get(season == SEASON::_1 ? kFeathers : kSilverFeathers), true));
}

void Prefs::FoodTextUpdate() {
  // A count would stand still while throws take nothing.
  if (isInfinity) return foodText->SetText("<size=46>∞</size>");
  foodText->SetText("(" + std::to_string(store().Get(kFoodStock)) + " / " +
                    std::to_string(store().Get(kFoodCap)) + ")");
}

void Prefs::DoveCountText() {
  const std::optional<SEASON> season = ShownSeason();
  if (!season) return;

  if (season == SEASON::_1) {
    doveCountTxt->SetText(std::to_string(doveCount) + " / " +
                          std::to_string(store().Get(kCapacity)) +
                          (maxCountPlus > 0 ? "+" + std::to_string(maxCountPlus) : ""));
  } else if (season == SEASON::_2) {
    // Capacity() already includes the bonus, so it is taken off again to show the two apart: 25
    // with a bonus of 5 reads "20 + 5".
    doveCountTxt->SetText(std::to_string(Season2Dove_doveCount) + " / " +
                          std::to_string(Capacity(SEASON::_2) - Season2Dove_doveMaxCount_plus) +
                          " + " + std::to_string(Season2Dove_doveMaxCount_plus));
  }
  // The total covers both fields whichever one is shown, but is not written while the season is
  // unknown.
  store().Set(kDovesOnBothFields, doveCount + Season2Dove_doveCount);
}

void Prefs::SecondText() {
  const std::optional<SEASON> season = ShownSeason();
  if (season == SEASON::_2) {
    secondText->SetText(
        IncomeLine(SEASON::_2, StringUnit(PerSecond(SilverCoin_second, Season2_eatSpeed,
                                                    kPeckPoseSeconds, isAdsSilverCoin))));
  } else if (season == SEASON::_1) {
    // The sum already holds every bonus but the advert's.
    secondText->SetText(
        IncomeLine(SEASON::_1, StringUnit(PerSecond(second, eatSpeed, eatSpeed2, isAdsCoin))));
  }
}

void Prefs::RevealSecondText() {
  // This only ever turns the line on, from the 15th dove.
  if (nowDoveCount >= kIncomeLineFromDove) secondText->node().SetActive(true);
}

std::string Prefs::IncomeLine(SEASON season, const std::string& amount) const {
  return Localize(season == SEASON::_2 ? "초당 획득 은빛 깃털" : "초당 획득 깃털") +
         Localize(kColonTerm) + amount;
}

std::string Prefs::StringUnit(std::int64_t count, bool lineBreak) const {
  // The key needs a live handler by now, since value() throws on an empty answer.
  return bus().Basic_GetEvent<RESOURCES___TRANSLATE__COUNT>(count, lineBreak).value();
}

void Prefs::WarningPanel(std::string text) {
  warningText->SetText(std::move(text));
  // An earlier warning's fade would go on dimming the new text, so it is stopped before the
  // opacity is restored.
  warning->KillTweens();
  warning->opacity = 1;
  // Slow at first: the line has to be read within that second.
  warning->Animate().FadeTo(0, kWarningFadeSeconds, Ease::kInQuart);
}

void Prefs::WarnOfFullField(SEASON full, std::string_view hintTerm) {
  // Up to capacity level 9 the day field gives the hint; from level 10 the line names the field
  // instead.
  const bool hints = full == SEASON::_1 && !hintTerm.empty() &&
                     store().Get(kCapacityLevel) <= kLastHintedCapacityLevel;
  const std::string_view named =
      full == SEASON::_1 ? "낮의 들판이 꽉 찼어요." : "밤의 들판이 꽉 찼어요.";
  WarningPanel(Localize(hints ? hintTerm : named));
  // An unknown season equals neither field, so nothing flashes before the fields are ready.
  if (ShownSeason() == full) DoveFail();
}

}  // namespace featherfield
