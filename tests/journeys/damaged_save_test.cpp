#include <array>
#include <limits>
#include <map>
#include <tuple>

#include "core/app/data_manager.h"
#include "core/tables/resources_manager.h"
#include "field/creatures/creature_table.h"
#include "field/season2_creatures/npc_levels.h"
#include "online/cloud_table.h"
#include "online/online_keys.h"
#include "progression/progression_keys.h"
#include "shell/shell_keys.h"
#include "shop/golden/gold_item.h"
#include "support/journey.h"

namespace featherfield {
namespace {

// A stored value is input. Each key that the game declares is damaged in turn, a few at once, and
// the game must still start, show no debt and play.
enum class Damage { kWrongType, kNegative, kHuge };

using Keys = std::map<std::string, SaveValue>;

// Damaged together in one start. More would let one key hide what another does.
constexpr std::size_t kTogether = 6;
// The keys are dealt out to this many tests of each damage, which ctest runs side by side.
constexpr int kShares = 5;
// Places of the doves on the field, from 1; the prepared save has fewer doves than this.
constexpr int kPlaces = 8;

constexpr std::string_view kCurrencies[] = {"COIN", "SILVER_COIN", "DIA", "GOLDCOIN"};

// What a player taps first on the field: the food, every tab and each field.
constexpr std::string_view kMainControls[] = {
    "Food_ButtonUp",       "ItemActivePanel",
    "DovebuyActivePanel",  "DogamActivePanel",
    "ContentsActivePanel", "TrophyActivePanel",
    "QuestActivePanel",    "DiaMarketActivePanel",
    "SettingActivePanel",  "OnSortBtnClick",
    "BurningAcativePanel", "Basic_ActiveField_WithAnimation:_2",
    "Food_ButtonUp",       "Basic_ActiveField_WithAnimation:_1"};

SaveValue Damaged(const SaveValue& like, Damage damage) {
  return std::visit(
      [damage]<typename T>(const T&) -> SaveValue {
        constexpr float kInfinity = std::numeric_limits<float>::infinity();
        constexpr float kLowest = std::numeric_limits<float>::lowest();
        if constexpr (std::is_same_v<T, bool>) {
          const std::array<SaveValue, 3> values{std::string("true"), -1, 1 << 30};
          return values.at(static_cast<int>(damage));
        } else if constexpr (std::is_same_v<T, std::string>) {
          const std::array<SaveValue, 3> values{7, std::string("-1"), std::string(1 << 16, '9')};
          return values.at(static_cast<int>(damage));
        } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Color>) {
          const std::array<SaveValue, 3> values{std::string("1,2"), Vec2{kLowest, kLowest},
                                                Vec2{kInfinity, kInfinity}};
          return values.at(static_cast<int>(damage));
        } else {
          T huge = std::numeric_limits<T>::max();
          if constexpr (std::is_floating_point_v<T>) huge = kInfinity;
          const std::array<SaveValue, 3> values{std::string("7"), std::numeric_limits<T>::lowest(),
                                                huge};
          return values.at(static_cast<int>(damage));
        }
      },
      like);
}

class DamagedSaves : public Journey {
 protected:
  // Every key of the store that the game declares, with a value of its type: those of the cloud
  // copy, which holds nearly all of them, and then the rest.
  Keys EveryKey() {
    Start();
    WaitUntil([this] { return CanTap("OnStartButtonClick"); }, 30);
    Keys keys;
    const std::vector<CloudSection> table = CloudTable(runtime()).value();
    for (const CloudSection& section : table) {
      for (const CloudRow& row : section.rows) keys.emplace(row.local, row.absent);
    }
    const auto add = [&keys]<typename T>(const SaveKey<T>& key) {
      keys.emplace(std::string(key.name), T(key.fallback));
    };
    add(kLanguage);
    add(kFirstConnect);
    add(kLastSaveTime);
    add(kEggSeconds);
    add(kMergeGameSeconds);
    add(kAutoExchangeOn);
    add(kFeatherTextsOn);
    add(kCupidSeconds);
    add(kMimicSeconds);
    add(kBeaverSeconds);
    add(kMimicOpening);
    add(kAttendanceAutomatic);
    add(kLowFrameRateOn);
    add(kMusicButtonColor);
    add(kEffectsButtonColor);
    add(kOwnCloudNode(runtime().Instance<DataManager>()->userInfo.userID));
    for (const NpcKind* kind : {&kLarva, &kOwl, &kVulture}) add(kind->timeKey);
    for (const std::string_view currency : kCurrencies) add(kPendingReward(currency));
    const int lastDove = runtime().Instance<DataManager>()->RM->LastDoveNumber();
    for (int dove = 1; dove <= lastDove; ++dove) add(kDovesOnField(dove));
    for (int place = 1; place <= kPlaces; ++place) add(kDovePosition(place));
    // The mutant book reads it once, from saves of the first versions.
    add(SaveKey<bool>{"ISTUTO", true});
    driver().Quit();
    return keys;
  }

  // Some way into the second season, so that both fields have something to lose.
  void PrepareLateGame() {
    store().Wipe();
    PrepareReturningPlayer();
    PrepareSeason2Open();
    PrepareDoves(12, 2);
    PrepareDoves(41);
    PrepareDoves(61, 2);
    for (int place = 1; place <= 4; ++place) store().Set(kDovePosition(place), {0.5f, -0.5f});
    store().Set(kFeathers, 1'000'000);
    store().Set(kSilverFeathers, 50'000);
    store().Set(kDiamonds, 300);
    store().Set(kGoldenFeathers, 20);
    store().Set(kLarva.levelKey, 2);
    store().Set(kSeason2ItemLevel("DOVEMAXCOUNT"), 3);
  }

  bool TapIfShown(std::string_view action) {
    for (const Screen::Spot& button : ButtonsOnScreen(runtime())) {
      if (button.name != action) continue;
      driver().Tap(button.point);
      return true;
    }
    return false;
  }

  // Currencies below zero, in the store or on their counters.
  std::string Debts() {
    std::string debts;
    for (const auto& balance : {kFeathers, kSilverFeathers}) {
      if (store().Get(balance) < 0) debts += " " + std::string(balance.name);
    }
    for (const auto& balance : {kDiamonds, kGoldenFeathers}) {
      if (store().Get(balance) < 0) debts += " " + std::string(balance.name);
    }
    const Handle<Prefs>& hub = runtime().Instance<Prefs>();
    const Handle<GoldItem>& golden = runtime().Instance<GoldItem>();
    if (!hub || !golden) return debts;
    for (const Handle<Text>& counter : {hub->coinText, hub->diaText, golden->goldCountText}) {
      if (counter && counter->PlainText().starts_with('-')) debts += " " + counter->PlainText();
    }
    return debts;
  }

  void StartAndPlay(const Keys& damaged) {
    EnterField();
    for (const std::string_view control : kMainControls) {
      DismissPopups();
      if (!TapIfShown(control)) continue;
      Wait(0.3);
      EXPECT_EQ(Debts(), "") << "after " << control;
      if (control.ends_with("Panel")) Back();
    }
    Wait(2);
    EXPECT_EQ(Debts(), "");
    driver().Quit();
    if (HasFailure()) {
      std::string names;
      for (const auto& [name, value] : damaged) names += " " + name;
      FAIL() << "With these keys damaged:" << names;
    }
  }
};

class DamagedSave : public DamagedSaves,
                    public testing::WithParamInterface<std::tuple<Damage, int>> {};
class WhollyDamagedSave : public DamagedSaves, public testing::WithParamInterface<Damage> {};

std::string DamageName(Damage damage) {
  const std::array<std::string, 3> names{"WrongType", "Negative", "Huge"};
  return names.at(static_cast<int>(damage));
}

std::string NameOf(const testing::TestParamInfo<std::tuple<Damage, int>>& test) {
  return DamageName(std::get<0>(test.param)) + std::to_string(std::get<1>(test.param));
}

INSTANTIATE_TEST_SUITE_P(, DamagedSave,
                         testing::Combine(testing::Values(Damage::kWrongType, Damage::kNegative,
                                                          Damage::kHuge),
                                          testing::Range(0, kShares)),
                         NameOf);

TEST_P(DamagedSave, StartsShowsNoDebtAndPlays) {
  const auto [damage, share] = GetParam();
  std::vector<Keys::value_type> mine;
  int index = 0;
  for (const auto& key : EveryKey()) {
    if (index++ % kShares == share) mine.push_back(key);
  }
  ASSERT_FALSE(mine.empty());
  // Neighbours are of one family: they are spread over the starts, so one start sees many kinds.
  const std::size_t starts = (mine.size() + kTogether - 1) / kTogether;
  for (std::size_t start = 0; start < starts && !HasFailure(); ++start) {
    PrepareLateGame();
    Keys damaged;
    for (std::size_t at = start; at < mine.size(); at += starts) {
      const auto& [name, like] = mine[at];
      damaged[name] = Damaged(like, damage);
      store().Write(name, damaged[name]);
    }
    StartAndPlay(damaged);
  }
}

INSTANTIATE_TEST_SUITE_P(, WhollyDamagedSave,
                         testing::Values(Damage::kWrongType, Damage::kNegative, Damage::kHuge),
                         [](const testing::TestParamInfo<Damage>& damage) {
                           return DamageName(damage.param);
                         });

// Every key at once, as a save from some other program would be.
TEST_P(WhollyDamagedSave, StartsShowsNoDebtAndPlays) {
  Keys damaged;
  for (const auto& [name, like] : EveryKey()) damaged[name] = Damaged(like, GetParam());
  PrepareLateGame();
  for (const auto& [name, value] : damaged) store().Write(name, value);
  StartAndPlay(damaged);
}

}  // namespace
}  // namespace featherfield
