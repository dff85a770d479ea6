#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/game_component.h"
#include "core/upward_calls.h"
#include "platform/services/localization.h"
#include "progression/goal_card.h"

namespace featherfield {

// A trophy's slot. The numbers are in the save, so the gaps stay.
enum class TroName { newdove, foodCount, money, mix, dance = 5, cupid = 7, mimic, egg };

// The trophy board: eight goals on the play counters, each paying diamonds tier after tier.
class Trophy : public GameComponent, public TrophyCounters, public ParameterProvider {
 public:
  Handle<Node> mark;
  Handle<Button> allButton;
  Handle<Node> allCover;
  GoalCard& CardOf(TroName name) { return cards_.at(static_cast<std::size_t>(name)); }

  void Tro_NewDove() override { Count(TroName::newdove); }
  void Tro_FoodCount() override { Count(TroName::foodCount); }
  void Tro_Mix() override { CountMerge(TroName::mix); }
  void Tro_Cupid() override { CountMerge(TroName::cupid); }
  void Tro_Mimic() override { Count(TroName::mimic); }
  void Tro_Dance() override { Count(TroName::dance); }
  void Tro_Egg() override { Count(TroName::egg); }

  void NewDoveBtn() { Claim(TroName::newdove); }
  void FoodCountBtn() { Claim(TroName::foodCount); }
  void MoneyBtn() { Claim(TroName::money); }
  void MixBtn() { Claim(TroName::mix); }
  void DanceBtn() { Claim(TroName::dance); }
  void CupidBtn() { Claim(TroName::cupid); }
  void MimicBtn() { Claim(TroName::mimic); }
  void EggBtn() { Claim(TroName::egg); }
  // One tier of every row that can be claimed.
  void All_Btn();

  // The feather balance changes without the board being told: it looks again every second.
  void MoneyText() { Refresh(TroName::money); }

  // The goals in the rows' titles. A finished row has none.
  std::string ParameterValue(std::string_view name) const override;

 private:
  void Awake() override;
  void Start() override { StartRoutine(WatchFeathers()); }
  Routine WatchFeathers();

  void Count(TroName name);
  void CountMerge(TroName name);
  void Claim(TroName name);
  void Refresh(TroName name);
  void Mark();

  std::array<GoalCard, static_cast<std::size_t>(TroName::egg) + 1> cards_;
};

// Sits on the board's panel.
class TrophyPanel : public GameComponent {
  void OnEnable() override { Instance<Trophy>()->MoneyText(); }
};

}  // namespace featherfield
