#include "field/doves/dove_positions.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "core/hub/prefs.h"
#include "field/doves/dove_eat.h"
#include "field/doves/dove_manager.h"
#include "field/food/food.h"

namespace featherfield {
namespace {

constexpr int kColumns = 7;
constexpr float kSpacing = 0.8f;
constexpr Vec2 kFirstCell{-2.4f, 3};
constexpr float kSortSeconds = 0.5f;

}  // namespace

std::vector<Node*> DovePositions::DovesByLevel() const {
  std::vector<Node*> doves;
  for (const Handle<Node>& dove : PF().doveList) doves.push_back(&*dove);
  std::ranges::stable_sort(doves, {}, [](const Node* dove) { return NameCut(dove->name); });
  return doves;
}

void DovePositions::OnSortBtnClick() {
  PF().SM->BTN();
  PositionReset();
}

void DovePositions::PositionReset() {
  std::vector<Node*> doves = DovesByLevel();
  std::ranges::reverse(doves);
  int cell = 0;
  for (Node* dove : doves) {
    const DoveEat& eat = *dove->Get<DoveEat>();
    if (eat.Basic_season() != ShownSeason()) continue;
    const int column = cell % kColumns;
    const int row = cell++ / kColumns;
    if (eat.isCupid) continue;
    dove->KillTweens();
    dove->scale = Uniform(1);
    // Each stores every place: tweens end in the order they began, so the last to end finds all
    // of them in their cells, and one that is cut short by a drag or a merge is saved by that.
    dove->Animate()
        .MoveLocal(
            kFirstCell + Vec2{static_cast<float>(column), static_cast<float>(-row)} * kSpacing,
            kSortSeconds)
        .Then(*this, [this] { DovePosSave(); });
  }
}

void DovePositions::DovePosSave() {
  std::vector<std::pair<int, Vec2>> places;
  for (const Handle<Node>& dove : PF().doveList) {
    places.emplace_back(NameCut(dove->name), dove->position);
  }
  // Food on the field is its dove already in the save, and stands where it landed.
  if (PF().FD) {
    const Vec2 origin = Instance<DoveManager>()->node().WorldPosition();
    for (const Food::Thrown& thrown : PF().FD->InTheAir()) {
      if (thrown.food)
        places.emplace_back(thrown.doveNumber, thrown.food->WorldPosition() - origin);
    }
  }
  std::ranges::stable_sort(places, {}, &std::pair<int, Vec2>::first);
  int place = 0;
  for (const auto& [doveNumber, at] : places) store().Set(kDovePosition(++place), at);
  store().Save();
}

}  // namespace featherfield
