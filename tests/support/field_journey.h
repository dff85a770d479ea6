#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/app/data_manager.h"
#include "core/bus/bus_keys.h"
#include "core/save_keys.h"
#include "core/tables/resources_manager.h"
#include "support/journey.h"

namespace featherfield {

// A returning player's journey that may also reach past the pointer, to the field's own rules.
class FieldJourney : public Journey {
 protected:
  void SetUp() override { PrepareReturningPlayer(); }

  DataManager& data() { return *runtime().Instance<DataManager>(); }
  const ResourcesManager& tables() { return *data().RM; }
  std::int64_t FeathersOf(int number) { return tables().Dove_GetDove(number - 1).Basic_feather; }

  void ComeBack(Caller caller = Caller()) {
    if (driver().IsRunning()) driver().Quit();
    EnterField(caller);
  }
  void Show(SEASON season) { bus().Basic_GetEvent<FIELD_MANAGER___BASIC__ACTIVE_FIELD>(season); }

  // `at` is measured from the middle of the dove's own field.
  Node& AddDove(int number, Vec2 at = {}) {
    const Vec2 field =
        bus().Basic_GetEvent<FIELD_MANAGER___BASIC__GET_FIELD_POSITION>(SeasonOf(number)).value();
    return *bus().Basic_GetEvent<DOVE_MANAGER___BASIC__BUY_DOVE>(number, field + at);
  }
  void Merge(Node& first, Node& second) {
    bus().Basic_GetEvent<DOVE_MOVE___BASIC__DOVE_FUSION>(first, second);
  }
  // The numbers of the doves on both fields, lowest first.
  std::vector<int> Flock() {
    std::vector<int> numbers;
    for (const Handle<Node>& dove : hub().doveList) numbers.push_back(NameCut(dove->name));
    std::ranges::sort(numbers);
    return numbers;
  }

  Vec2 OnScreen(Vec2 world) { return runtime().WorldToWindow()(world); }

  void PlayAt(double framesPerSecond, double seconds) {
    for (long left = std::lround(seconds * framesPerSecond); left > 0; --left) {
      driver().clock().Advance(1 / framesPerSecond);
      runtime().Step(1 / framesPerSecond);
    }
  }
};

}  // namespace featherfield
