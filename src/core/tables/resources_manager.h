#pragma once

#include <cstdint>
#include <vector>

#include "core/game_component.h"
#include "core/tables/background_data.h"
#include "core/tables/dove_data.h"
#include "core/tables/season2_item_data.h"

namespace featherfield {

// One level of the capacity or food upgrade. Level 0 is free.
struct UpgradeLevel {
  std::int64_t price;
  int effect;
};

// Holds the tables that the whole game reads, and answers for them on the bus. It lives and dies
// with the lifetime object, so a language switch reads the texts anew.
class ResourcesManager : public GameComponent {
 public:
  // Takes a dove index of either season.
  const DoveData& Dove_GetDove(int index) const { return Dove_datas.at(index); }
  int LastDoveNumber() const { return static_cast<int>(Dove_datas.size()); }

  const Season2Item_Data& Season2Item(SEASON2_ITEMS item) const {
    return Season2Item_datas.at(static_cast<std::size_t>(item));
  }

  const std::vector<UpgradeLevel>& CapacityLevels() const { return capacityLevels_; }
  const std::vector<UpgradeLevel>& FoodLevels() const { return foodLevels_; }

 private:
  void Start() override;
  void ReadDoves();
  void ReadBackgrounds();
  void ReadUpgrades();
  void AnswerForBackgrounds();
  void ApplyMutantAbilities();
  void GrantSeason2Background();

  std::vector<DoveData> Dove_datas;  // Season 1's, then season 2's.
  std::vector<BackgroundData> Background_datas;
  std::vector<BackgroundSynergyData> Background_synergyDatas;
  std::vector<Season2Item_Data> Season2Item_datas;
  std::vector<UpgradeLevel> capacityLevels_;
  std::vector<UpgradeLevel> foodLevels_;
};

}  // namespace featherfield
