#pragma once

#include "platform/services/save_key.h"

// The save keys of the adverts and the account. The names are in players' saves and cloud copies:
// they stay as they are.

namespace featherfield {

// By AdvertReward: it is running or cooling down, and the seconds left of that. The two doublings
// default to their length in Modifiers instead.
inline constexpr SaveKeyFamily<bool> kAdvertRunning{"ADS", false};
inline constexpr SaveKeyFamily<int> kAdvertSeconds{"ADSTIMECOUNT", 600};

inline constexpr SaveKey<bool> kFreeDiamondsTaken{"FreeDia", false};
inline constexpr SaveKey<int> kFreeDiamondsSeconds{"FreeDiaCoolTime", 600};

// By node key: this device's save was loaded from that node or backed up to it, so a backup may
// replace what is there. It is no part of the cloud copy.
inline constexpr SaveKeyFamily<bool> kOwnCloudNode{"CLOUD_NODE_", false};

}  // namespace featherfield
