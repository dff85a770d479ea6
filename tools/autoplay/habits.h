#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "autoplay/player.h"

// How the attentive player plays: its pace, what it keeps in reserve and what it thinks each
// purchase is worth. The balance figures of the tables are measured with these.
namespace featherfield::habits {

inline constexpr double kGlance = 1.0;       // Game seconds between looks while the field is busy.
inline constexpr double kReportEvery = 600;  // Game seconds between notes on how the play stands.
inline constexpr double kShopEvery = 20;     // Game seconds between visits to the upgrades.
inline constexpr int kFinalDove = 60;
// Game time without a new dove that counts as a jam; the night field is a long tail.
inline constexpr double kJamSeconds = 2 * 3600;
inline constexpr double kNightJamSeconds = 4 * 3600;
// Game seconds played at a stretch before the game is closed and reopened.
inline constexpr double kSitting = 45 * 60;
// Game seconds between merge games the player plays.
inline constexpr double kMergeGameEvery = 1800;
inline constexpr double kMergeGameLongest = 180;  // A round lasts 40 s; this is far beyond it.
inline constexpr int kFieldTop = 61;              // The most doves a field can hold.
inline constexpr int kLastNightDove = 140;
// Game seconds on each field before switching to the other, once the night field is open.
inline constexpr double kDayStay = 90;
inline constexpr double kNightStay = 30;
// Food should hatch at least this many levels, or the field fills with the few lowest.
inline constexpr std::int64_t kHatchSpread = 6;
// Diamonds kept for the creatures before any is spent on food.
inline constexpr std::int64_t kRefillReserve = 150;
// The share of the feathers that a dove from the shop may cost.
inline constexpr double kDoveShare = 0.25;
// Burning: diamonds a round, rounds bought at once, and diamonds it leaves for the creatures.
inline constexpr std::int64_t kBurningPrice = 10;
inline constexpr std::int64_t kBurningRounds = 4;
inline constexpr std::int64_t kBurningReserve = 300;
// Game seconds alone before a dove counts as stranded.
inline constexpr double kStrandedAfter = 300;
// Twins bought in one visit to the dove shop; while any dove is stranded, food leaves it a place.
inline constexpr std::size_t kTwinsAVisit = 6;

// Golden feathers: levels bought in one visit, and what the night calls leave for the golden rows
// until they are all at their top.
inline constexpr int kGoldenBuysAVisit = 10;
inline constexpr std::int64_t kGoldenReserve = 20;

// Buttons that only close something or take a gift, tapped whenever they show.
inline constexpr std::array kTakeAndClose = {
    "FirstFreeDIA",
    "Panel_MoveOnOff_YBtn",
    "Panel_AutoLastDoveToGold_YBtn",
    "DogamPanelActive",
    "GuideQuest_CompleteBtnClick",
    "RewardPopUpOff",
    "OnAlertPopUpCloseBtnClick",
    "StartPopupOff",
    "AbilityPanelActiveFalse",
    "ReviewPanelActiveFalse",
    "FaceBookPanelActiveFalse",
    "GlimmorPanelActiveFalse",
    "MutantSummaryDisAcativePanel",
    "DismissSaveNotice",

    "TipEnd",
    "Basic_Click",
    "AttendanceCheck_Off",
    "RewardTextOff",
    "EggBtn",
};

inline constexpr std::array kFieldUpgrades = {
    Upgrade{"Bigger flock", "DoveMaxCount", false, 1.0},
    Upgrade{"Better food", "FoodUpgrade", false, 1.0},
    Upgrade{"Quicker pecks", "EatSpeed", false, 0.3},
    Upgrade{"Faster food", "FoodCreateTime", false, 0.3},
    Upgrade{"Larger pantry", "FoodMaxCount", false, 0.2},
    Upgrade{"Automatic feeder", "FoodAuto", true, 1.0},
    Upgrade{"Better food 2", "FoodUpgrade2", true, 1.0},
};

inline constexpr std::array kCreatures = {
    Upgrade{"Cupid's Arrow", "Cupid", true, 1.0},
    Upgrade{"Diamond Chest", "Mimic", true, 1.0},
    Upgrade{"DJ Beaver", "Beaver", true, 0.6},
    Upgrade{"Hamster Magic", "Magic", true, 0.6},
};

// The night field's rows, bought with silver feathers, and its creatures, hired with diamonds.
inline constexpr std::array kNightUpgrades = {
    Upgrade{"Bigger flock", "Season2Item_DoveMaxCount", false, 1.0},
    Upgrade{"Finer doves", "Season2Item_DoveBuyLevel", false, 1.0},
    Upgrade{"More silver", "Season2Item_MoreFeather", false, 0.5},
    Upgrade{"Quicker pecks", "Season2Item_DoveTime", false, 0.5},
    Upgrade{"More mutants", "Season2Item_Mutant", false, 0.3},
};

// It opens finer doves before anything else: they set the pace of the night field.
inline constexpr std::array kFinerDoves = {kNightUpgrades[1]};

inline constexpr std::array kNightCreatures = {
    Upgrade{"Nest bird", "Season2Vulture_Buy", true, 1.0},
    Upgrade{"Owl", "Season2Owl_Buy", true, 0.5},
    Upgrade{"Larva", "Season2Larva_Buy", true, 0.5},
};

// The feather challenge, which the level 10 dove opens. A press held from the countdown on gathers
// 15 times a second, 450 times in the 30 s; the player counts on a few less, so that it starts only
// the attempts it can win.
inline constexpr int kChallengeDove = 10;
inline constexpr double kChallengeTaps = 440;
inline constexpr int kChallengeStagesAtOnce = 30;
// Game seconds between looks at whether the flock has grown enough for the next stage, and between
// readings of the guide.
inline constexpr double kChallengeEvery = 10;
inline constexpr double kGuideEvery = 30;

inline std::vector<std::string_view> Labels(std::span<const Upgrade> upgrades) {
  std::vector<std::string_view> labels;
  for (const Upgrade& upgrade : upgrades) labels.push_back(upgrade.label);
  return labels;
}

// The night field's games. Game seconds before the player looks at their clocks again when it
// could not read them, and the longest a round may take: it lasts 30 s.
inline constexpr double kNightGamesRecheck = 60;
inline constexpr double kNightGameLongest = 90;
// Game seconds between taps at the dig: unhurried, and still in time for the box.
inline constexpr double kDigTapEvery = 0.6;
// Game seconds from seeing a dove in whack-a-dove to tapping it, and before a stump just tapped
// is worth looking into again.
inline constexpr double kWhackReaction = 0.25;
inline constexpr double kWhackAgainAfter = 0.6;

}  // namespace featherfield::habits
