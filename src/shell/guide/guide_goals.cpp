/*
 * Reads the guide's goals from a table, measures them against the save and words them for the
 * screen. A goal's type picks its entry in kKinds, which gives the name used in the table, the
 * text, the mark before the count and the panel. StoredProgress instead chooses the save keys by a
 * switch of its own, so a new type that measures something saved needs a place in both.
 */
#include "shell/guide/guide_goals.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/tables/table.h"
#include "field/burning/burning.h"
#include "shell/shell_keys.h"
#include "shop/upgrade_levels.h"

namespace featherfield {
namespace {

using enum GuideQuest_TYPE;
using enum PANEL_NAME;

struct GoalKind {
  std::string_view name;
  std::string_view term;
  std::string_view beforeCount;  // Empty where the text shows no count.
  std::optional<PANEL_NAME> panel;
};

// By GuideQuest_TYPE.
constexpr auto kKinds = std::to_array<GoalKind>({
    {"GET_DOVE", "다음 둘기를 획득"},
    {"BUY_DOVE", "다음 둘기를 목표만큼 구매", " (", DOVE_BUY},
    {"DOVEMAXCOUNT_MAX", "비둘기 최대치 증가량 목표 달성", "\n", ITEM},
    {"DOVEEATSPEED_LEVEL", "쪼는 시간 감소 레벨 달성", kColonLineTerm, ITEM},
    {"MUTANT_DOVE_COUNT", "변종 둘기를 목표만큼 수집", "\n"},
    {"OPEN_DOGAM", "도감을 여세요.", "", DOGAM},
    {"OPEN_QUEST", "미션을 여세요.", "", QUEST},
    {"OPEN_TROPHY", "업적을 여세요.", "", TROPHY},
    {"FOOD_MAX_LEVEL", "먹이 최대치 증가 목표 달성", kColonLineTerm, ITEM},
    {"FOOD_TIME_LEVEL", "먹이 생성 시간 감소 목표 달성", kColonLineTerm, ITEM},
    {"FOOD_LEVEL", "먹이 업그레이드 목표 달성", kColonLineTerm, ITEM},
    {"PLAY_MINIGAME", "미니게임을 플레이하세요.", "", CONTENTS_SEASON1},
    {"USE_BURNING", "버닝을 사용하세요.", "", POP_UP__BURNING},
    {"FACTORY_CLEAR", "깃털 공장을 목표만큼 클리어", kColonLineTerm, CONTENTS_SEASON1},
});

// The type's number is the place in kKinds, so the entries must keep the order of GuideQuest_TYPE;
// a number past the end throws.
const GoalKind& KindOf(GuideQuest_TYPE type) { return kKinds.at(static_cast<std::size_t>(type)); }

int Season1Mutants(const SaveStore& store) {
  int found = 0;
  // Each flag adds 0 or 1.
  for (int dove = 1; dove <= MAX_DOVE_COUNT; ++dove) found += store.Get(kMutantFound(dove));
  return found;
}

GuideQuest_data ReadGoal(const TableRow& row) {
  constexpr std::string_view kValues = "Quest_Values";
  std::array<std::string_view, kKinds.size()> names;
  std::ranges::transform(kKinds, names.begin(), &GoalKind::name);

  GuideQuest_data goal{.Basic_type = row.Member<GuideQuest_TYPE>("Quest_Type", names),
                       .Basic_reward = row.Int32("Reward")};
  const std::vector<std::int64_t> values = row.Integers(kValues);
  const bool namesDove = goal.Basic_type == GET_DOVE || goal.Basic_type == BUY_DOVE;
  // BUY_DOVE is the one kind that reads a second value, so its presence is checked before the
  // lines below use it.
  if (goal.Basic_type == BUY_DOVE && values.size() < 2) row.Fail(kValues, "must be dove/count");
  if (namesDove) goal.dove = static_cast<int>(values[0]);
  // A kind that shows no count keeps the target's default. A BUY_DOVE row of 3/20 gives dove 3 and
  // target 20, while FOOD_LEVEL has its target first, as it names no dove.
  if (!KindOf(goal.Basic_type).beforeCount.empty()) goal.target = values[namesDove ? 1 : 0];
  if (goal.target < 1) row.Fail(kValues, "must ask for at least 1");
  return goal;
}

}  // namespace

std::optional<PANEL_NAME> GuideQuest_data::Panel() const { return KindOf(Basic_type).panel; }

bool GuideQuest_data::IsMetByOpening() const {
  return Basic_type == OPEN_DOGAM || Basic_type == OPEN_QUEST || Basic_type == OPEN_TROPHY;
}

std::int64_t GuideQuest_data::StoredProgress(const SaveStore& store) const {
  const auto count = [&store](const SaveKey<int>& key) {
    // A negative stored value counts as 0, so a level that is reported one higher never falls
    // below 1.
    return std::max<std::int64_t>(store.Get(key), 0);
  };
  // The shop shows a row that was never bought as level 1.
  switch (Basic_type) {
    case GET_DOVE: return store.Get(kDoveFound(dove));
    case BUY_DOVE:
      return count(kDovesBoughtWithFeathers(dove)) + count(kDovesBoughtWithDiamonds(dove));
    case DOVEMAXCOUNT_MAX: return count(kCapacityLevel) + 1;
    case DOVEEATSPEED_LEVEL: return count(kPeckLevel) + 1;
    case FOOD_MAX_LEVEL: return count(kFoodCapLevel) + 1;
    case FOOD_TIME_LEVEL: return count(kFoodTimeLevel) + 1;
    case FOOD_LEVEL: return count(kFoodUpgradeLevel) + 1;
    case MUTANT_DOVE_COUNT: return Season1Mutants(store);
    case PLAY_MINIGAME: return count(kMergeGamesPlayed);
    case USE_BURNING: return count(kBurningPurchases);
    case FACTORY_CLEAR: return count(kChallengeStage);
    // The three goals met by opening a panel have nothing in the save to measure.
    default: return 0;
  }
}

std::string GuideQuest_data::Text(std::int64_t progress, Localization& localization) const {
  const GoalKind& kind = KindOf(Basic_type);
  std::string text = localization.Translate(kind.term);
  if (dove > 0) {
    text += localization.Translate(kColonLineTerm) +
            localization.Translate("둘기" + std::to_string(dove));
  }
  if (kind.beforeCount.empty()) return text;
  // The colon term is a key to translate; the other marks, an opening bracket and a line break,
  // are used as they stand.
  text += kind.beforeCount == kColonLineTerm ? localization.Translate(kColonLineTerm)
                                             : std::string(kind.beforeCount);
  // The bracket closes the one opened for BUY_DOVE, as in " (4 / 20)"; GET_DOVE also names a dove
  // but has returned above.
  return text + std::to_string(progress) + " / " + std::to_string(target) + (dove > 0 ? ")" : "");
}

std::vector<GuideQuest_data> ReadGuideQuests(const Resources& resources) {
  std::vector<GuideQuest_data> goals;
  for (const TableRow& row : ReadTable(resources, "guide_quests")) goals.push_back(ReadGoal(row));
  return goals;
}

}  // namespace featherfield
