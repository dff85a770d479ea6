/*
 * Carries out the development panel's shortcuts through the game's own managers and events. A
 * typed dove number is checked before a dove is asked for. Wiping the save takes two stages: the
 * restart is requested at once, and the store is emptied later, between the scenes.
 */
#include "shell/development/cheat_btns.h"

#include <charconv>
#include <string>

#include "core/app/data_manager.h"
#include "core/hub/prefs.h"
#include "core/tables/resources_manager.h"
#include "field/doves/dove_move.h"
#include "field/egg/egg.h"
#include "field/field_manager.h"
#include "platform/base/log.h"

namespace featherfield {

void CheatBtns::Cheat_Feather() {
  if (!data().isDebugBuild) return;
  PF().CountPlusLong(kFeathers, 1'000'000'000'000'000);
  PF().CountPlusLong(kSilverFeathers, 5'000'000'000'000'000);
  PF().CoinTextUpdate();
}

void CheatBtns::Cheat_GoldFeather() {
  if (!data().isDebugBuild) return;
  PF().CountPlus(kGoldenFeathers, 10'000);
  bus().Basic_GetEvent<GOLD_ITEM___GOLD_COUNT_CREATE>();
}

void CheatBtns::Cheat_Dia() {
  if (data().isDebugBuild) PF().CountPlus(kDiamonds, 10'000);
}

void CheatBtns::Cheat_AllMutantOpen() {
  if (!data().isDebugBuild) return;
  for (int number = 1; number <= RM().LastDoveNumber(); ++number) {
    // Doves are numbered from 1, while MutantDoveOpen is given a place counted from 0.
    Log("Cheat_AllMutantOpen " + std::to_string(number - 1));
    // A second discovery would count the mutant, and grant its ability, twice.
    if (!HasMutant(number)) PF().DM->MutantDoveOpen(number - 1);
  }
}

void CheatBtns::MutantCheatOn() { PF().DM->IsMutantCheat = true; }
void CheatBtns::MutantCheatOff() { PF().DM->IsMutantCheat = false; }

void CheatBtns::EggCreate() {
  if (data().isDebugBuild) PF().EG->PutOut();
}

void CheatBtns::CreateNStateDove() {
  if (!data().isDebugBuild) return;
  const std::string& text = stateofN->text();
  const char* end = text.data() + text.size();
  int number = 0;  // A number too large to read leaves it so.
  // The number must fill the whole text: "12a" stops at the a and is refused. An empty text passes
  // here with 0, and the range below turns it away.
  if (std::from_chars(text.data(), end, number).ptr != end) return;
  if (number >= 1 && number <= RM().LastDoveNumber()) Basic_DoveInstantiate(number);
}

void CheatBtns::Basic_DoveInstantiate(int doveNumber) {
  // The dove is asked for at the position of its own season's field.
  const Node& field = *Instance<FieldManager>()->FieldOf(SeasonOf(doveNumber)).node;
  bus().Basic_GetEvent<DOVE_MANAGER___BASIC__DOVE_MIX>(doveNumber, field.WorldPosition());
  PF().SM->Smoke();
}

void CheatBtns::DeleteGameData() {
  if (!data().isDebugBuild) return;
  RestartWithoutSave(runtime());
  runtime().RequestQuit();
}

void OnlyDebugMode::Awake() {
  if (!data().isDebugBuild) node().SetActive(false);
}

void RestartWithoutSave(Runtime& runtime) {
  runtime.Instance<DataManager>()->Restart();
  // Not sooner: the scene and the lifetime object write what they hold as they go.
  runtime.BetweenScenes([&store = runtime.services().store] {
    // The store belongs to the runtime's services, not to the scene, so the reference still holds
    // when this runs.
    store.Wipe();
    store.Save();
  });
}

}  // namespace featherfield
