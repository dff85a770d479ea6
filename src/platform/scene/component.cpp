/*
 * Passes a component's requests on to the runtime, which it reaches through its node. Nothing here
 * works until the node is set. Switching goes to the lifecycle, routines go to the scheduler, and
 * the rest are shortcuts to services, time and words.
 */
#include "platform/scene/component.h"

#include <utility>

#include "platform/scene/runtime.h"

namespace featherfield {

void Component::SetEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) != enabled) runtime().lifecycle_.Refresh({this});
}

RoutineId Component::StartRoutine(Routine routine) {
  if (!node().activeInHierarchy()) return {};
  // Set before the start, since the routine runs at once and may deactivate its own node; the
  // lifecycle stops routines only where this flag is set.
  hasRoutines_ = true;
  return runtime().scheduler_.Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { runtime().scheduler_.Stop(id); }

Runtime& Component::runtime() const { return node().runtime(); }
SaveStore& Component::store() const { return runtime().services().store; }
Random& Component::random() const { return runtime().services().random; }
float Component::DeltaTime() const { return static_cast<float>(runtime().time().gameDelta); }

std::string Component::Localize(std::string_view term) const {
  return runtime().localization().Translate(term);
}

Language Component::ShownLanguage() const { return runtime().localization().CurrentLanguage(); }

}  // namespace featherfield
