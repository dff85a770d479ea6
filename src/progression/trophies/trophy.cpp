/*
 * Keeps the trophy board: play events raise saved counters, claims pay diamonds, and the cards are
 * drawn from the saved numbers. Count and Claim write the save and then call Refresh, which works
 * out the row's count, tier and goal, stores whether it can be claimed and redraws its card. Mark
 * then reads those stored flags to set the board's mark and the claim-all button. The feather row
 * has no counter, so WatchFeathers polls the balance for it.
 */
#include "progression/trophies/trophy.h"

#include <algorithm>
#include <optional>

#include "core/hub/dia_get.h"
#include "core/hub/prefs.h"
#include "core/numbers/count_text.h"
#include "progression/progression_keys.h"
#include "progression/trophies/trophy_goals.h"

namespace featherfield {
namespace {

constexpr int kClaimDiamonds = 10;
constexpr double kFeatherLookSeconds = 1;

struct Row {
  TroName name;
  std::optional<SaveKey<int>> counter;  // None: it counts the feather balance, and takes none.
  std::optional<SaveKey<int>> tier;     // None: it stays at its first goal for ever.
  TrophyGoals goals;
  std::string_view goalTerm;
  std::string_view completedTerm;
  std::string_view parameter;
  std::string_view oneGoalTerm = {};  // For a goal of 1, where the language says it otherwise.

  std::string_view GoalTerm(std::int64_t goal) const {
    // The dance row's first goal is 1, which picks its "한 번" wording; newdove also has a goal of 1
    // but no such term, so it keeps goalTerm.
    return goal == 1 && !oneGoalTerm.empty() ? oneGoalTerm : goalTerm;
  }
};

// RowOf searches by name, so this order need not follow the enum; it is the order in which All_Btn
// claims.
constexpr std::array<Row, 8> kRows{{
    {TroName::newdove, kTrophyNewDoves, std::nullopt, kRareGoals, "새 둘기 발견하기"},
    {TroName::foodCount, kTrophyFoodCount, kTrophyFoodTier, kEverydayGoals, "회 먹이주기",
     "먹이 주기", "Quest_Feeding"},
    {TroName::money, std::nullopt, kTrophyMoneyTier, kFeatherGoals, "깃털 개 모으기", "깃털 모으기",
     "quest_feather"},
    {TroName::mix, kTrophyMixCount, kTrophyMixTier, kEverydayGoals, "둘기 번 합치기", "둘기 합치기",
     "quest_merge"},
    {TroName::dance, kTrophyDanceCount, kTrophyDanceTier, kRareGoals, "비버타임 번 즐기기",
     "비버타임 즐기기", "quest_beaver", "비버타임 한 번 즐기기"},
    {TroName::cupid, kTrophyCupidCount, kTrophyCupidTier, kRareGoals, "큐피트 커플 성사 시키기",
     "큐피트 커플 성사", "quest_cupid", "큐피트 커플 한 쌍 성사 시키기"},
    {TroName::mimic, kTrophyMimicCount, kTrophyMimicTier, kRareGoals, "다이아 상자에서 번 찾기",
     "다이아 상자 찾기", "quest_diabox", "다이아 상자에서 한 번 찾기"},
    {TroName::egg, kTrophyEggCount, kTrophyEggTier, kRareGoals, "비둘기 알 번 깨기",
     "비둘기 알 깨기", "quest_egg", "비둘기 알 한 번 깨기"},
}};

// The search result is dereferenced unchecked, so each TroName needs a row in kRows.
const Row& RowOf(TroName name) { return *std::ranges::find(kRows, name, &Row::name); }

SaveKey<bool> ClaimableKey(TroName name) { return kTrophyClaimable(static_cast<int>(name)); }

struct Standing {
  std::int64_t count;
  int tier;
  std::optional<std::int64_t> goal;  // None once the row is finished.

  bool Claimable() const { return goal && count >= *goal; }
};

// A negative count or tier in the save is taken as 0.
Standing StandingOf(const SaveStore& store, const Row& row) {
  const std::int64_t count = row.counter ? store.Get(*row.counter) : store.Get(kFeathers);
  const int tier = row.tier ? std::max(store.Get(*row.tier), 0) : 0;
  return {std::max<std::int64_t>(count, 0), tier, GoalOf(row.goals, tier)};
}

}  // namespace

void Trophy::Awake() {
  // Comes before the first Refresh, whose titles may ask ParameterValue for a goal.
  runtime().localization().AddProvider(*this, *this);
  for (const Row& row : kRows) {
    CardOf(row.name).reward->SetText("+" + std::to_string(kClaimDiamonds));
    Refresh(row.name);
  }
}

// Income and spending pass the board by, yet its mark must follow the balance.
Routine Trophy::WatchFeathers() {
  std::int64_t seen = store().Get(kFeathers);
  while (true) {
    co_await Seconds(kFeatherLookSeconds);
    const std::int64_t now = store().Get(kFeathers);
    // An unchanged balance skips Refresh, which would otherwise write the save and redraw the card
    // each second.
    if (now == seen) continue;
    seen = now;
    MoneyText();
  }
}

std::string Trophy::ParameterValue(std::string_view name) const {
  const auto row = std::ranges::find(kRows, name, &Row::parameter);
  // The newdove row has an empty parameter, which an empty name would match.
  if (name.empty() || row == kRows.end()) return "";
  const std::optional<std::int64_t> goal = StandingOf(store(), *row).goal;
  return goal ? WithThousands(*goal, ShownLanguage()) : "";
}

void Trophy::Count(TroName name) {
  // Not for TroName::money, whose counter is empty and must not be dereferenced.
  PF().CountPlus(*RowOf(name).counter, 1);
  Refresh(name);
}

void Trophy::CountMerge(TroName name) {
  PF().CountPlusLong(kMergesMade, 1);
  Count(name);
}

void Trophy::Claim(TroName name) {
  const Row& row = RowOf(name);
  if (const Standing now = StandingOf(store(), row); now.Claimable()) {
    Instance<DiamondFlight>()->DiaGet(CardOf(name).diamond->node(), kClaimDiamonds);
    // The surplus carries over: 5 feedings against the first goal of 3 leave 2 towards the next
    // goal, 6.
    if (row.counter) store().SetAndSave(*row.counter, static_cast<int>(now.count - *now.goal));
    if (row.tier) store().SetAndSave(*row.tier, now.tier + 1);
  }
  // Runs even when nothing was paid, so a stale claimable flag is put right.
  Refresh(name);
}

void Trophy::All_Btn() {
  for (const Row& row : kRows) {
    if (store().Get(ClaimableKey(row.name))) Claim(row.name);
  }
}

void Trophy::Refresh(TroName name) {
  const Row& row = RowOf(name);
  const Standing now = StandingOf(store(), row);
  // Saved before Mark runs below, since Mark reads the flags of the whole board from the store.
  store().SetAndSave(ClaimableKey(name), now.Claimable());

  const GoalCard& card = CardOf(name);
  card.SetClaimable(now.Claimable());
  card.SetFinished(!now.goal);
  card.title->SetText(Localize(now.goal ? row.GoalTerm(*now.goal) : row.completedTerm));
  if (now.goal) {
    // What lies beyond the goal belongs to the tiers after it, as it does to the gauge.
    const std::int64_t shown = std::min(now.count, *now.goal);
    card.count->SetText(PF().StringUnit(shown) + " / " + PF().StringUnit(*now.goal));
    card.bar->fillAmount = static_cast<float>(shown) / static_cast<float>(*now.goal);
  } else {
    card.count->SetText(Localize("완료"));
    card.bar->fillAmount = 1;
  }
  Mark();
}

void Trophy::Mark() {
  const bool waits = std::ranges::any_of(
      kRows, [this](const Row& row) { return store().Get(ClaimableKey(row.name)); });
  mark->SetActive(waits);
  allButton->interactable = waits;
  allCover->SetActive(!waits);
}

}  // namespace featherfield
