#include "core/hub/dia_get.h"

#include "core/hub/prefs.h"

namespace featherfield {
namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr float kSwellSeconds = 0.2f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kSwollenScale = 1.3f;

}  // namespace

void DiamondFlight::DiaGet(Vec2 world, int num) {
  PF().SM->Dia();
  Node& icon = dia->CopyLook(*dia->parent());
  icon.SetActive(true);
  icon.SetWorldPosition(world);
  // In the canvas's own measure, so that a slide between the fields does not carry it off.
  icon.Animate()
      .MoveLocal(icon.PositionFor(diaFinishPos->WorldPosition()), kFlightSeconds)
      .ThenDestroy();
  StartRoutine(DiaScale(PendingReward(runtime(), Currency::kDiamonds, num)));
}

Routine DiamondFlight::DiaScale(PendingReward reward) {
  co_await Seconds(kFlightSeconds);
  diaFinishPos->Animate().ScaleTo(kSwollenScale, kSwellSeconds).ScaleTo(1, kSettleSeconds);
  co_await Seconds(kSwellSeconds + kSettleSeconds);
  reward.Credit();
}

}  // namespace featherfield
