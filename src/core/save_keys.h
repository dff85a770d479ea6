#pragma once

#include <cstdint>
#include <string>

#include "platform/services/save_key.h"

// The save keys that the core and the field share with the rest of the game. A key that only one
// feature uses is declared with that feature. The names are in players' saves and cloud copies:
// they stay as they are, misspellings included.

namespace featherfield {

// The app.
inline constexpr SaveKey<int> kLanguage{"Language"};  // Defaults to the system's language.
inline constexpr SaveKey<int> kFirstConnect{"FirstConnect", 0};  // -1 once the account is settled.
inline constexpr SaveKey<int> kTutorialStep{"TUTORIAL", 0};
inline constexpr SaveKey<std::string> kLastSaveTime{"LAST_SAVE_TIME", ""};
inline constexpr SaveKey<std::int64_t> kTotalPlaySeconds{"TOTAL_PLAY_TIME", 0};

// Currencies.
inline constexpr SaveKey<std::int64_t> kFeathers{"COIN", 0};
inline constexpr SaveKey<std::int64_t> kSilverFeathers{"SILVER_COIN", 0};
inline constexpr SaveKey<int> kDiamonds{"DIA", 0};
inline constexpr SaveKey<int> kGoldenFeathers{"GOLDCOIN", 0};
// By the name of a currency's key: granted, and still flying to its counter.
inline constexpr SaveKeyFamily<std::int64_t> kPendingReward{"PENDING_", 0};

// Doves, by dove number.
inline constexpr SaveKeyFamily<int> kDovesOnField{"DOVE", 0};
inline constexpr SaveKeyFamily<bool> kDoveFound{"BOOLDOVE", false};
inline constexpr SaveKeyFamily<bool> kMutantFound{"MUTANTOPEN", false};
inline constexpr SaveKeyFamily<bool> kMutantLook{"MUTANTDOVE", false};
inline constexpr SaveKeyFamily<int> kDovesBoughtWithFeathers{"DOVEBUYCOUNT", 0};
inline constexpr SaveKeyFamily<int> kDovesBoughtWithDiamonds{"DOVEDIABUYCOUNT", 0};
// By a dove's place, from 1, in the order that the field is rebuilt in.
inline constexpr SaveKeyFamily<Vec2> kDovePosition{"DOVE", {}, "POS"};
inline constexpr SaveKey<int> kDovesOnBothFields{"haveDoveCnt", 0};
inline constexpr SaveKey<bool> kFirstMutantPending{"ISTUTOMUTANT", false};

// Food.
inline constexpr SaveKey<int> kFoodStock{"FOODCOUNT", 0};
inline constexpr SaveKey<int> kFoodCap{"FOODMAXCOUNT", 5};
inline constexpr SaveKey<float> kFoodSeconds{"FOODTIME", 7};
inline constexpr SaveKey<int> kFoodLevel{"FOODUPGRADE", 1};
inline constexpr SaveKey<int> kFoodLook{"FOODCHANGECOUNT", 1};  // Defaults to the food level.
inline constexpr SaveKey<int> kLowestHatch{"FOODUPGRADE2_COUNT", 1};
inline constexpr SaveKey<bool> kLowestHatchOn{"FOODUPGRADE2_ONOFF", true};
inline constexpr SaveKey<bool> kFirstFoodDue{"firstRewoard", true};

// What the shops have done to the field.
inline constexpr SaveKey<int> kCapacity{"DOVEMAXCOUNT", 8};
inline constexpr SaveKey<int> kCapacityLevel{"doveMaxCountPRICE", 0};
inline constexpr SaveKey<float> kPeckSeconds{"EATSPEED", 3};
inline constexpr SaveKey<bool> kFireJumpOn{"ISFIREDOVE", false};
inline constexpr SaveKey<int> kFireJumpPercent{"FIREDOVEPRECENT", 10};
inline constexpr SaveKey<int> kIncomeBonusPercent{"SECONDBUY", 0};
inline constexpr SaveKey<int> kDiamondDoublingPercent{"DIA_DOUBLE_BUY", 0};
inline constexpr SaveKey<int> kEggSeconds{"EGGCOOLTIME", 100};
inline constexpr SaveKey<float> kMergeGameSeconds{"MINIGAMETIME2", 40};
inline constexpr SaveKey<bool> kSeason2Open{"LIMIT_OVER", false};
inline constexpr SaveKeyFamily<int> kSeason2ItemLevel{"SEASON2_", 0};  // By the item's name.

// Backgrounds, by name.
inline constexpr SaveKeyFamily<bool> kBackgroundOwned{"SEASON2_BG_", false};
inline constexpr SaveKey<std::string> kSeason1Background{"SELECTBG", "stage1"};
inline constexpr SaveKey<std::string> kSeason2Background{"SELECTBG_SEASON2", "bg5"};

// Switches.
inline constexpr SaveKey<bool> kWanderingOn{"MOVEONOFF", true};
inline constexpr SaveKey<bool> kMergingOn{"PLUSONOFF", true};
inline constexpr SaveKey<bool> kFeederOn{"FOODAUTOONOFF", true};
inline constexpr SaveKey<bool> kAutoExchangeOn{"AUTO_LAST_DOVE_TO_GOLD", false};
inline constexpr SaveKey<bool> kFeatherTextsOn{"ISFeatherFont", true};
inline constexpr SaveKey<bool> kMusicOn{"ISBGM", true};
inline constexpr SaveKey<bool> kEffectsOn{"ISSFX", true};
inline constexpr SaveKey<int> kMusicTrack{"BGMSELECT", 0};

// Leaderboard statistics.
inline constexpr SaveKey<int> kHighestDove{"GPGSDOVECOUNT", 0};
inline constexpr SaveKey<int> kMutantsFound{"GPGSMUTANT", 0};
inline constexpr SaveKey<std::int64_t> kPlayMinutes{"GPGSPLAYTIME", 0};
inline constexpr SaveKey<std::int64_t> kFeatherPurchases{"GPGSBUY", 0};
inline constexpr SaveKey<std::int64_t> kDiamondPurchases{"GPGSBUYDIA", 0};

// Prompts.
inline constexpr SaveKey<int> kReviewPromptsShown{"REWIEWCOUNT", 0};
inline constexpr SaveKey<bool> kReviewed{"REVIEW", false};
inline constexpr SaveKey<bool> kSocialPageVisited{"GOOD", false};
inline constexpr SaveKey<int> kSocialPromptsShown{"GOODCOUNT", 0};
inline constexpr SaveKey<int> kPromotionsShown{"GLIMMOR2COUNT", 0};
inline constexpr SaveKey<bool> kPromotionRewardTaken{"GLIMMOR2REWARD", false};

}  // namespace featherfield
