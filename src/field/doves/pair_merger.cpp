/*
 * Claims two doves of one level, flies them to a random point and hands them to the merge over the
 * bus. The isCupid mark is the claim: a marked dove is passed over by later claims and by
 * dragging, so a flight that ends without a merge has to clear it.
 */
#include "field/doves/pair_merger.h"

#include "core/app/data_manager.h"
#include "core/hub/prefs.h"
#include "field/doves/dove_eat.h"

namespace featherfield {

bool PairMerger::MergeLowestPair(float flightSeconds) {
  const std::optional<Pair> pair = ClaimLowestPair();
  if (!pair) return false;
  if (random().Int(1, 101) < PF().cupidDoublePercent) DoveListDouble();
  StartRoutine(doveDelete(*pair, flightSeconds));
  return true;
}

void PairMerger::DoveListDouble() {
  if (const std::optional<Pair> pair = ClaimLowestPair()) {
    StartRoutine(doveDelete(*pair, kCupidFlightSeconds));
  }
}

std::optional<PairMerger::Pair> PairMerger::ClaimLowestPair() {
  std::array<Pair, MAX_DOVE_COUNT> byLevel;
  for (const Handle<Node>& dove : PF().doveList) {
    const DoveEat& eat = *dove->Get<DoveEat>();
    if (eat.isCupid || eat.nameNum >= MAX_DOVE_COUNT) continue;
    // Indexed by dove number, which the check above keeps inside the array. Levels 3, 1, 3, 1, 1
    // in list order yield the second and fourth doves, and the fifth is ignored.
    Pair& pair = byLevel[eat.nameNum];
    if (!pair[1]) pair[pair[0] ? 1 : 0] = dove;
  }
  for (const Pair& pair : byLevel) {
    if (!pair[1]) continue;
    for (const Handle<Node>& dove : pair) dove->Get<DoveEat>()->isCupid = true;
    return pair;
  }
  return std::nullopt;
}

// The pair comes by value because the routine outlives its caller's copy. After the wait both
// handles are tested again, since either dove may have gone.
Routine PairMerger::doveDelete(Pair pair, float flightSeconds) {
  const Vec2 target = data().RandomFieldPoint();
  for (const Handle<Node>& dove : pair) {
    dove->KillTweens();
    dove->Animate().MoveTo(target, flightSeconds);
  }
  Spawn(HeartPos, target, flightSeconds);
  co_await Seconds(flightSeconds);

  const auto isThere = [](const Handle<Node>& dove) { return dove && !dove->IsBeingDestroyed(); };
  if (isThere(pair[0]) && isThere(pair[1])) {
    if (ShownSeason() == SEASON::_1) PF().SM->Cupid();
    bus().Basic_GetEvent<DOVE_MOVE___BASIC__DOVE_FUSION>(*pair[0], *pair[1]);
    co_return;
  }
  // Something took one off the field on the way, and the other is free again.
  for (const Handle<Node>& dove : pair) {
    if (isThere(dove)) dove->Get<DoveEat>()->isCupid = false;
  }
}

}  // namespace featherfield
