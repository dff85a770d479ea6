/*
 * Books the level's golden feathers as owed when the bird takes off, then adds a possible extra
 * one and credits the sum on delivery.
 */
#include "field/season2_creatures/npc_vulture.h"

#include "core/hub/prefs.h"
#include "core/numbers/saturating.h"
#include "field/season2_creatures/npc_manager.h"

namespace featherfield {

int NPC_Vulture::LevelReward() const {
  const Basic_Data* row = bus().Basic_GetEvent<NPC_MANAGER___SEASON2_VULTURE__GET_DATA>(
      SavedNpcLevel(store(), kVulture));
  return row ? row->Basic_rewardValue : 0;
}

void NPC_Vulture::GoFly() {
  owed_.RaiseTo(runtime(), LevelReward());
  Basic_ani->SetTrigger("GoFly");
}

void NPC_Vulture::GetGoldFeather() {
  const bool bringsOneMore = random().Int(0, 100) < PF().Basic_plusFeatherPercentage;
  // With 2 owed since take-off, a lucky draw adds just the third.
  owed_.RaiseTo(runtime(), SaturatingAdd(LevelReward(), bringsOneMore ? 1 : 0));
  // Read before Credit empties the debt, as the popup needs the figure.
  const int amount = SaturatingInt(owed_.amount());
  owed_.Credit();
  bus().Basic_GetEvent<NPC_MANAGER___SEASON2_VULTURE__REWARD_PRINT>(amount);
}

void NPC_Vulture::RewardTextOff() { NM->Season2Vulture_RewardClear(); }

}  // namespace featherfield
