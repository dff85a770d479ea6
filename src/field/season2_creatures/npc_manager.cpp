/*
 * Runs the shop and the cool-downs of the three creatures. Start loads tables and timers, brings
 * the display in line with the saved levels, and then registers the bus answers through which the
 * creatures fetch their rows and print rewards. A purchase writes the new level to the store and
 * lets Refresh carry it to the row, the animator and the field. Update counts the owl's and the
 * vulture's time and sets them off when it is up; the larva's timing is left to larvaCycle.
 */
#include "field/season2_creatures/npc_manager.h"

#include <utility>

#include "core/hub/prefs.h"
#include "core/numbers/count_text.h"

namespace featherfield {
namespace {

// An empty text hides the popup.
void PrintReward(const NPC_Manager::Creature& creature, std::string text) {
  creature.rewardText->node().parent()->SetActive(!text.empty());
  creature.rewardText->SetText(std::move(text));
}

}  // namespace

const Basic_Data* NPC_Manager::Creature::DataAt(int atLevel) const {
  return atLevel >= 0 && atLevel < std::ssize(datas) ? &datas[atLevel] : nullptr;
}

void NPC_Manager::Start() {
  for (Creature* creature : {&larva, &owl, &vulture}) {
    // The rows must be there before Refresh, which reads prices and names from them.
    creature->datas = ReadNpcLevels(runtime().services().resources, creature->kind);
    creature->timer = SavedNpcTimer(store(), creature->kind);
    Refresh(*creature);
  }
  Answer();
}

void NPC_Manager::Answer() {
  // The answers point into datas, so refilling a table would leave a caller's pointer dangling.
  bus().Basic_SetEvent<NPC_MANAGER___SEASON2_LARVA__GET_DATA>(
      *this, [this](int level) { return larva.DataAt(level); });
  bus().Basic_SetEvent<NPC_MANAGER___SEASON2_OWL__GET_DATA>(
      *this, [this](int level) { return owl.DataAt(level); });
  bus().Basic_SetEvent<NPC_MANAGER___SEASON2_VULTURE__GET_DATA>(
      *this, [this](int level) { return vulture.DataAt(level); });
  bus().Basic_SetEvent<NPC_MANAGER___SEASON2_OWL__REWARD_PRINT>(
      *this, [this](std::optional<std::int64_t> amount) {
        PrintReward(owl, amount ? "+" + PF().StringUnit(*amount) : "");
      });
  bus().Basic_SetEvent<NPC_MANAGER___SEASON2_VULTURE__REWARD_PRINT>(
      *this, [this](std::optional<int> amount) {
        PrintReward(vulture, amount ? (*amount > 0 ? "+" : "") + std::to_string(*amount) : "");
      });
}

void NPC_Manager::Season2Vulture_RewardClear() { PrintReward(vulture, ""); }

void NPC_Manager::Buy(Creature& creature) {
  const int next = SavedNpcLevel(store(), creature.kind) + 1;
  // The top-level test comes first: at level 31 next is 32, which has no row, and nothing may be
  // paid. From -1, next is 0, the first purchase.
  if (next > kNpcTopLevel || !PF().PayDiamonds(creature.datas[next].Basic_dia)) return;
  store().SetAndSave(creature.kind.levelKey, next);
  PF().SM->BuyBTN();
  Refresh(creature);
}

void NPC_Manager::Refresh(Creature& creature) {
  creature.level = SavedNpcLevel(store(), creature.kind);
  ShowRow(creature);
  creature.animator->SetInt("level",
                            IsNpcEvolved(creature.kind, creature.datas, creature.level) ? 1 : 0);
  if (&creature == &larva) {
    // A larva not bought yet has level -1, for which DataAt gives null.
    larvaCycle->Season2Larva_RunCheck(larva.DataAt(larva.level));
  } else {
    creature.group->SetActive(creature.level != kNpcNotBought);
  }
}

void NPC_Manager::ShowRow(const Creature& creature) const {
  const ShopCard& row = creature.row;
  const bool isTop = creature.level == kNpcTopLevel;
  row.ShowLevel(creature.level + 1);
  row.picture->picture = creature.itemImgDatas[isTop ? 1 : 0];
  row.ShowText((isTop ? "[" + Localize("진화") + "] " : "") + Localize(creature.kind.nameTerm),
               NpcDescription(creature.kind, creature.datas, creature.level,
                              [this](std::string_view term) { return Localize(term); }));
  if (isTop) {
    row.ShowTopLevel();
  } else {
    row.ShowPrice(WithThousands(creature.datas[creature.level + 1].Basic_dia, ShownLanguage()));
  }
}

void NPC_Manager::Update() {
  // Until then the discounts and the doves' income are not all known.
  if (PF().Basic_updatePhase != UPDATE_PHASE::UPDATE) return;
  larvaCycle->Season2Larva_Update();
  // Count stands second so that the owl's cool-down rests while it is awake.
  if (Season2Owl_owl->phase() == NPC_Owl::ANIMATE_PHASE::WAIT && Count(owl)) {
    Season2Owl_owl->Basic_ActiveStart();
  }
  if (Count(vulture)) Season2Vulture_vulture->GoFly();
}

bool NPC_Manager::Count(Creature& creature) {
  if (creature.level == kNpcNotBought) return false;
  // Worked out anew on each count, so a changed discount or level takes effect in mid cool-down.
  // The kind's floor keeps the divisor below above zero.
  const float coolTime = NpcCoolTime(creature.kind, creature.datas[creature.level], PF());
  creature.timer += DeltaTime();
  const bool isDue = creature.timer >= coolTime;
  // Time beyond the cool-down is dropped, not carried into the next one.
  if (isDue) creature.timer = 0;
  store().Set(creature.kind.timeKey, creature.timer);
  creature.gageBar->fillAmount = creature.timer / coolTime;
  return isDue;
}

}  // namespace featherfield
