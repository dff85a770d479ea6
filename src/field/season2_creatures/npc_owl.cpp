/*
 * Steps the owl from waking through a 3-second wait for a press to a 1-second payout, then back to
 * rest. The manager wakes it with Basic_ActiveStart, which already books the plain reward as owed;
 * the click settles the final amount, prints it and credits it.
 */
#include "field/season2_creatures/npc_owl.h"

#include "core/hub/prefs.h"
#include "core/numbers/saturating.h"
#include "field/season2_creatures/npc_levels.h"

namespace featherfield {
namespace {

constexpr float Basic_waitTime = 3;
constexpr float Basic_amazingTime = 1;

}  // namespace

void NPC_Owl::Enter(ANIMATE_PHASE next) {
  Basic_timer = 0;
  Basic_phase = next;
  Basic_ani->SetInt("motion", next == ANIMATE_PHASE::AMAZING ? 1 : 0);
  pressControl->SetActive(next == ANIMATE_PHASE::AMAZING_WAIT);
}

void NPC_Owl::Update() {
  if (Basic_phase == ANIMATE_PHASE::AMAZING_START) {
    Enter(ANIMATE_PHASE::AMAZING_WAIT);
  } else if (Basic_phase == ANIMATE_PHASE::AMAZING_WAIT) {
    Basic_timer += DeltaTime();
    // An owl left unpressed pays by the same path as a pressed one.
    if (Basic_timer >= Basic_waitTime) Basic_ActiveClick();
  } else if (Basic_phase == ANIMATE_PHASE::AMAZING) {
    Basic_timer += DeltaTime();
    if (Basic_timer >= Basic_amazingTime) Basic_ActiveEnd();
  }
}

std::int64_t NPC_Owl::UndoubledReward() const {
  const Basic_Data* row =
      bus().Basic_GetEvent<NPC_MANAGER___SEASON2_OWL__GET_DATA>(SavedNpcLevel(store(), kOwl));
  if (!row || PF().Season2_eatSpeed == 0) return 0;
  const float perSecond = static_cast<float>(PF().SilverCoin_second) / PF().Season2_eatSpeed;
  // The rate loses its fraction before the multiplication: 10 coins over a speed of 4 is 2.5,
  // counted as 2, and a reward value of 5 makes 10.
  return SaturatingMul(Truncate(perSecond), row->Basic_rewardValue);
}

void NPC_Owl::Basic_ActiveStart() {
  Enter(ANIMATE_PHASE::AMAZING_START);
  owed_.RaiseTo(runtime(), UndoubledReward());
}

void NPC_Owl::Basic_ActiveClick() {
  if (Basic_phase != ANIMATE_PHASE::AMAZING_WAIT) return;
  Enter(ANIMATE_PHASE::AMAZING);
  const bool isDoubled = random().Int(0, 100) < PF().Basic_doublePercentage;
  // A debt can grow but not shrink: 1000 owed at waking stays 1000 if the income now gives 800,
  // while a doubled 800 raises it to 1600.
  owed_.RaiseTo(runtime(), SaturatingMul(UndoubledReward(), isDoubled ? 2 : 1));
  // Printed before Credit, which sets the amount to zero.
  bus().Basic_GetEvent<NPC_MANAGER___SEASON2_OWL__REWARD_PRINT>(owed_.amount());
  owed_.Credit();
}

void NPC_Owl::Basic_ActiveEnd() {
  Enter(ANIMATE_PHASE::WAIT);
  bus().Basic_GetEvent<NPC_MANAGER___SEASON2_OWL__REWARD_PRINT>(std::nullopt);
}

}  // namespace featherfield
