#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/panel_name.h"

namespace featherfield {

class Localization;
class Resources;
class SaveStore;

enum class GuideQuest_TYPE {
  GET_DOVE,
  BUY_DOVE,
  DOVEMAXCOUNT_MAX,
  DOVEEATSPEED_LEVEL,
  MUTANT_DOVE_COUNT,
  OPEN_DOGAM,
  OPEN_QUEST,
  OPEN_TROPHY,
  FOOD_MAX_LEVEL,
  FOOD_TIME_LEVEL,
  FOOD_LEVEL,
  PLAY_MINIGAME,
  USE_BURNING,
  FACTORY_CLEAR,
};

// One goal of the guide's chain.
struct GuideQuest_data {
  GuideQuest_TYPE Basic_type{};
  int dove = 0;             // The one to discover or to buy.
  std::int64_t target = 1;  // The progress that meets it.
  int Basic_reward = 0;     // Diamonds, before the repeat quests' level multiplies them.

  // The panel in which it can be done. A goal that is met on the field has none.
  std::optional<PANEL_NAME> Panel() const;
  // Opening that panel is all that it asks.
  bool IsMetByOpening() const;
  std::int64_t StoredProgress(const SaveStore& store) const;
  std::string Text(std::int64_t progress, Localization& localization) const;
};

std::vector<GuideQuest_data> ReadGuideQuests(const Resources& resources);

}  // namespace featherfield
