/*
 * Drives a dove through routines that run side by side: one pecks and earns, one wanders, one
 * brings it back inside its bounds, and on a field one refreshes the counter. Both movers ask
 * IsFreeToMove first, so a held dove or one flying to a merge is left alone. The plain amount of a
 * peck feeds both the feathers paid out and the season's income sum.
 */
#include "field/doves/dove_eat.h"

#include <algorithm>
#include <utility>

#include "core/app/data_manager.h"
#include "core/hub/prefs.h"
#include "core/numbers/saturating.h"
#include "core/tables/resources_manager.h"
#include "field/doves/dove_move.h"
#include "field/doves/income.h"

namespace featherfield {
namespace {

constexpr float kTitleRestSeconds = 3;
constexpr float kCounterRefreshSeconds = 0.7f;
constexpr float kWalkSeconds = 0.5f;
constexpr float kLongestStep = 0.5f;
constexpr Vec2 kAmountOffset{0, 0.4f};

Vec2 NearestIn(Rect area, Vec2 point) {
  return {std::clamp(point.x, area.min.x, area.max.x), std::clamp(point.y, area.min.y, area.max.y)};
}

}  // namespace

void DoveEat::Basic_Initialize(Field_TYPE type) {
  Field_type = type;
  nameNum = NameCut(node().name);
  if (type == Field_TYPE::MINIGAME0) return;
  if (IsFieldDove()) StartRoutine(CoinCoroutine());
  StartRoutine(autoMove());
  StartRoutine(LineOutCheck());
  StartRoutine(Eat());
}

void DoveEat::OnDestroy() {
  // The amount stands apart from the dove's node, so it has to be removed along with it here.
  if (coin.node) coin.node->Destroy();
}

std::int64_t DoveEat::PlainPeckAmount() const {
  // Dove numbers start at 1 and the table's index at 0.
  const std::int64_t base = RM().Dove_GetDove(nameNum - 1).Basic_feather;
  if (Basic_season() == SEASON::_1) return FeathersPerPeck(base, PF());
  const auto& upgrade = RM().Season2Item(SEASON2_ITEMS::MOREFEATHER).Current(store());
  return SilverPerPeck(base, upgrade.Basic_GetValue(0), PF());
}

void DoveEat::SecondCoin(bool plus) {
  std::int64_t& sum = Basic_season() == SEASON::_1 ? PF().second : PF().SilverCoin_second;
  // Taking off the dove's earlier share first means that a repeated call with true replaces it and
  // does not count the dove twice.
  sum -= countedIncome_;
  const std::int64_t without = std::exchange(sum, SaturatingAdd(sum, plus ? PlainPeckAmount() : 0));
  // What really went in is remembered, not what was meant to. If the sum is 3 short of its limit
  // and a peck earns 10, only 3 are added, and only 3 come off later.
  countedIncome_ = sum - without;
  PF().SecondText();
}

void RecountIncome(Prefs& hub, SEASON season) {
  for (const Handle<Node>& dove : hub.doveList) {
    DoveEat& eat = *dove->Get<DoveEat>();
    if (eat.Basic_season() == season) eat.SecondCoin(true);
  }
  hub.SecondText();
}

float DoveEat::RestSeconds() const {
  if (!IsFieldDove()) return kTitleRestSeconds;
  return Basic_season() == SEASON::_1 ? PF().eatSpeed : PF().Season2_eatSpeed;
}

float DoveEat::PoseSeconds() const {
  return IsFieldDove() && Basic_season() == SEASON::_1 ? PF().eatSpeed2 : Prefs::kPeckPoseSeconds;
}

Routine DoveEat::Eat() {
  Dove& look = *node().Get<Dove>();
  while (true) {
    // Asked anew each round, so a changed speed takes effect from the next rest, while a rest
    // already begun runs its old length.
    co_await Seconds(RestSeconds());
    look.Basic_Animation(true);
    // One that has just been merged away is still here until the frame ends.
    if (IsFieldDove() && !node().IsBeingDestroyed()) Earn();

    co_await Seconds(PoseSeconds());
    look.Basic_Animation(false);
    if (coin.node) coin.node->scale = {};
  }
}

void DoveEat::Earn() {
  const bool isSeason1 = Basic_season() == SEASON::_1;
  const bool doubled = isSeason1 ? PF().isAdsCoin : PF().isAdsSilverCoin;
  // The doubling touches only what is paid: a plain peck of 50 pays 100, while SecondCoin still
  // counts 50 in the income sum.
  const std::int64_t amount = SaturatingMul(PlainPeckAmount(), doubled ? 2 : 1);
  PF().CountPlusLong(isSeason1 ? kFeathers : kSilverFeathers, amount);
  data().repeatQuest->UpdateRepeatQuestValue(RepeatQuestType::DoveEat, 1);
  if (ShownSeason() == Basic_season() && store().Get(kFeatherTextsOn)) ShowAmount(amount, doubled);
}

void DoveEat::ShowAmount(std::int64_t amount, bool doubled) {
  coin.text->SetText("+" + PF().StringUnit(amount));
  coin.text->color = doubled ? kRed : kWhite;
  coin.node->SetWorldPosition(node().WorldPosition() + kAmountOffset);
  coin.node->scale = Uniform(1);
}

Routine DoveEat::CoinCoroutine() {
  while (true) {
    co_await Seconds(kCounterRefreshSeconds);
    PF().CoinTextUpdate();
  }
}

bool DoveEat::IsFreeToMove() const {
  // For a field dove, the mouse button held down anywhere stops all walking, not just that of the
  // dove in hand.
  return !isTouch && !isCupid && !(IsFieldDove() && PF().DM->bMouseButtonDown);
}

Routine DoveEat::autoMove() {
  while (true) {
    co_await Seconds(random().Int(5, 8));
    // A blocked turn is dropped, not put off: the dove draws a new wait before it tries again.
    if (!IsFreeToMove() || (IsFieldDove() && !store().Get(kWanderingOn))) continue;
    const float dx = random().Float(-kLongestStep, kLongestStep);
    const float dy = random().Float(-kLongestStep, kLongestStep);
    node().scale = {dx > 0 ? -1.0f : 1.0f, 1};  // The pictures face left.
    const Vec2 goal = node().position + Vec2{dx, dy};
    // Without a pen the goal may lie outside the field, and LineOutCheck then walks the dove back.
    WalkTo(pen ? NearestIn(*pen, goal) : goal);
  }
}

Routine DoveEat::LineOutCheck() {
  while (true) {
    co_await Seconds(1);
    // The bounds are read each time, since the window may have changed.
    const Vec2 at = node().position;
    // A point inside comes back unchanged, so a difference means the dove is out. With x allowed
    // from -2 to 2, a dove at 2.4 is sent to 2.
    const Vec2 inside = NearestIn(pen.value_or(Rect{data().posMin, data().pos}), at);
    if (inside != at && IsFreeToMove()) WalkTo(inside);
  }
}

void DoveEat::WalkTo(Vec2 fieldPoint) {
  // Ends the walk in progress, so that wandering and being brought back never pull the dove two
  // ways at once.
  node().KillTweens();
  node().Animate().MoveLocal(fieldPoint, kWalkSeconds);
}

}  // namespace featherfield
