/*
 * Runs the cupid's endless round: wait until he is hired, count the cool-down, merge the lowest
 * pair, then hold the attack pose.
 */
#include "field/creatures/cupid_rabbit.h"

#include "core/app/data_manager.h"
#include "core/hub/prefs.h"
#include "field/doves/pair_merger.h"

namespace featherfield {
namespace {

constexpr float kAttackSeconds = 2;

}  // namespace

Routine CupidRabbit::DoveCupid() {
  while (true) {
    while (Level() == 0) co_await Seconds(1);
    // Taken once a round, so a level bought during the wait shortens only the next one.
    const int coolTime = CoolTime(PF().cupidMinus);
    do {
      co_await Seconds(1);
    } while (!PF().isPlusOnOff || !CountSecond(kCupidSeconds, coolTime));

    store().Set(kCupidSeconds, 0);
    // The count is already back at 0, so a round without a pair costs a full wait again.
    if (!Dove_DoveList()) continue;
    Rabbit_SettingMotion(false);
    co_await Seconds(kAttackSeconds);
    Rabbit_SettingMotion(true);
    data().repeatQuest->UpdateRepeatQuestValue(RepeatQuestType::CombineDove, 1);
    PF().TP->Tro_Cupid();
  }
}

bool CupidRabbit::Dove_DoveList() {
  if (FBPanel && FBPanel->activeInHierarchy()) return false;
  return Instance<PairMerger>()->MergeLowestPair(PairMerger::kCupidFlightSeconds);
}

}  // namespace featherfield
