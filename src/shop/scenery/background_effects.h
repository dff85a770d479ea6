#pragma once

#include <string_view>

#include "core/game_component.h"
#include "core/upward_calls.h"

namespace featherfield {

struct BackgroundSynergyData;

// What owned backgrounds and complete sets do to the modifiers. Each counts once in the life of a
// main scene: when it is acquired, or else when the scene starts.
class BackgroundEffects : public GameComponent, public BackgroundRewards {
 public:
  void Background_BackroundCheck(std::string_view name) override;
  // Applies the synergy of that background's set, if the set is complete.
  void Background_SynergyCheck(std::string_view name);

  void Background_BackroundCheckAll();
  void Background_SynergyCheckAll();

 private:
  void ApplyIfComplete(const BackgroundSynergyData& set);
};

}  // namespace featherfield
