#pragma once

#include <cstdint>
#include <string>

#include "platform/services/save_key.h"

// The save keys of the trophies, the book, the repeat quests and attendance. The names are in
// players' saves and cloud copies: they stay as they are.

namespace featherfield {

// Trophies: the progress toward a row's goal, and how many of its goals have been claimed.
inline constexpr SaveKey<int> kTrophyNewDoves{"TRONEWDOVE", 0};
inline constexpr SaveKey<int> kTrophyFoodCount{"TROFOODCOUNT", 0};
inline constexpr SaveKey<int> kTrophyFoodTier{"foodCountMAXCOUNT", 0};
inline constexpr SaveKey<int> kTrophyMoneyTier{"moneyMAXCOUNT", 0};
inline constexpr SaveKey<int> kTrophyMixCount{"TROMIXCOUNT", 0};
inline constexpr SaveKey<int> kTrophyMixTier{"mixMAXCOUNT", 0};
inline constexpr SaveKey<int> kTrophyDanceCount{"TRODANCE", 0};
inline constexpr SaveKey<int> kTrophyDanceTier{"danceMAXCOUNT", 0};
inline constexpr SaveKey<int> kTrophyCupidCount{"TROCUPID", 0};
inline constexpr SaveKey<int> kTrophyCupidTier{"cupidMAXCOUNT", 0};
inline constexpr SaveKey<int> kTrophyMimicCount{"TROMIMIC", 0};
inline constexpr SaveKey<int> kTrophyMimicTier{"mimicMAXCOUNT", 0};
inline constexpr SaveKey<int> kTrophyEggCount{"TROEGG", 0};
inline constexpr SaveKey<int> kTrophyEggTier{"eggMAXCOUNT", 0};
inline constexpr SaveKeyFamily<bool> kTrophyClaimable{"TROBTN", false};  // By slot, from 0.
inline constexpr SaveKey<std::int64_t> kMergesMade{"GPGSPLUS", 0};       // For the leaderboard.

// The book's rewards, by entry, from 0.
inline constexpr SaveKeyFamily<bool> kBookRewardClaimed{"dogamReward", false};
inline constexpr SaveKeyFamily<bool> kMutantRewardClaimed{"mutantDogamReward", false};

// The repeat-quest chain.
inline constexpr SaveKey<int> kRepeatQuestPosition{"CUR_REPEATQUEST", 0};
inline constexpr SaveKey<int> kRepeatQuestLevel{"REPEATQUEST_LV", 0};
// Empty while the special reward waits.
inline constexpr SaveKey<std::string> kRepeatQuestName{"REPEATQUEST_NAME", "먹이 주기"};
inline constexpr SaveKey<std::int64_t> kRepeatQuestProgress{"REPEATQUEST_CONDITIONCNT", 0};
inline constexpr SaveKey<int> kRepeatQuestType{"REPEATQUEST_TYPE", 0};
inline constexpr SaveKey<bool> kSpecialRewardClaimed{"IS_SPECIAL_REWARD", false};
inline constexpr SaveKeyFamily<bool> kRepeatQuestClaimed{"IS_REPEATQUEST_REWARD_", false};

// The feather treasures.
inline constexpr SaveKeyFamily<bool> kTreasureOwned{"TREASURE", false};  // By treasure, from 0.

// Attendance.
inline constexpr SaveKey<std::string> kAttendanceDue{"ATTENDANCE_CHECK_DATE", "NONE"};
inline constexpr SaveKey<int> kAttendanceCount{"ATTENDANCE_CHECK_COUNT", 0};
inline constexpr SaveKey<bool> kAttendanceAutomatic{"ATTENDANCE_CHECK__IS_AUTO_CHECK", true};

}  // namespace featherfield
