#pragma once

#include "platform/services/save_key.h"

// The save keys of the settings, the tutorial and the guide. The names are in players' saves and
// cloud copies: they stay as they are.

namespace featherfield {

inline constexpr int SETTING_GIFT_COUNT = 6;

inline constexpr SaveKey<bool> kLowFrameRateOn{"ISLOW", false};
// 0xRRGGBBAA. Without them the two switches keep the colours that they are built in.
inline constexpr SaveKey<int> kMusicButtonColor{"COLORBGM"};
inline constexpr SaveKey<int> kEffectsButtonColor{"COLORSFX"};
inline constexpr SaveKey<bool> kCustomTitle{"CustomTitle", false};
inline constexpr SaveKeyFamily<bool> kGiftClaimed{"GIFT", false};  // By gift, from 0.
inline constexpr SaveKey<bool> kTutorialGiftDue{"eventdiafree100", true};

inline constexpr SaveKey<int> kGuideQuestsDone{"GUIDE_QUEST_NUMBER", 0};
inline constexpr SaveKey<int> kGuideQuestValue{"GUIDE_QUEST_VALUE", 0};

// Written by the mini games; the guide has goals on them.
inline constexpr SaveKey<int> kMergeGamesPlayed{"MINIGAME0_PLAYCOUNT", 0};
inline constexpr SaveKey<int> kChallengeStage{"FACTORYMAX", 0};

}  // namespace featherfield
