#pragma once

#include "platform/services/save_key.h"
#include "shell/shell_keys.h"

// The save keys of the mini games. The names are in players' saves and cloud copies: they stay as
// they are.

namespace featherfield {

// The merge game.
inline constexpr SaveKey<bool> kMergeGameCoolingDown{"MINIGAME0", false};
inline constexpr SaveKey<int> kMergeGameCoolDown{"MINIGAMETIMECOUNT0", 300};  // Seconds left.
inline constexpr SaveKey<int> kMergeGameBest{"MINIGAME0_HIGHSCORE", 0};

// The second field's games. A cool-down is the seconds left.
inline constexpr SaveKey<float> kWhackCoolDown{"SEASON2_MINIGAME__COOL_TIME", 0};
inline constexpr SaveKey<int> kWhackBest{"SEASON2_MINIGAME__HIGH_SCORE", 0};
inline constexpr SaveKey<float> kDigCoolDown{"SEASON2_TREASURE__COOL_TIME", 0};

}  // namespace featherfield
