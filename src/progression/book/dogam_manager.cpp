/*
 * Sets a page up in steps from Update: the first frame initializes the entries and publishes a
 * lookup for them, and later frames refresh the marks until the book answers, after which the
 * component switches itself off. The popups reach an entry through that lookup, and the book waits
 * for the ready phase.
 */
#include "progression/book/dogam_manager.h"

#include <algorithm>

#include "core/tables/resources_manager.h"

namespace featherfield {

int DogamManager::EntryCount() const {
  const bool endsWithSeason1 = Basic_season == SEASON1 && !Basic_isMutant;
  // SEASON1 is 0, so the first normal page gets MAX_DOVE_COUNT entries; the other two run to the
  // last dove.
  return (endsWithSeason1 ? MAX_DOVE_COUNT : RM().LastDoveNumber()) - Basic_season;
}

void DogamManager::Update() {
  if (Basic_phase == Phase::kBuild) {
    Build();
    Basic_phase = Phase::kMarks;
  } else if (Basic_Enable()) {
    Basic_phase = Phase::kReady;
    SetEnabled(false);
  }
}

void DogamManager::Build() {
  for (int i = 0; i < std::ssize(Basic_btns); ++i) {
    Basic_btns[i]->Basic_Initalize(Basic_season, Basic_isMutant, i);
  }
  const auto getButton = [this](int index) { return Basic_GetButton(index); };
  if (Basic_isMutant) {
    bus().Basic_SetEvent<DOGAM_MANAGER___MUTANT__GET_BUTTON>(*this, getButton);
  } else if (Basic_season == SEASON1) {
    bus().Basic_SetEvent<DOGAM_MANAGER___NORMAL__GET_BUTTON>(*this, getButton);
  } else {
    bus().Basic_SetEvent<DOGAM_MANAGER___SEASON2_NORMAL__GET_BUTTON>(*this, getButton);
  }
}

bool DogamManager::Basic_Enable() {
  // Set before the event below, whose handler reads the tabs' marks.
  Basic_mark->SetActive(std::ranges::any_of(
      Basic_btns, [](const auto& entry) { return entry->Basic_dogamRewardsActiveSelf(); }));
  return bus().Basic_GetEvent<MUTANT_DOVE___DOGAM__TOP_MARK>();
}

DogamButton* DogamManager::Basic_GetButton(int index) const {
  return index >= 0 && index < std::ssize(Basic_btns) ? &*Basic_btns[index] : nullptr;
}

}  // namespace featherfield
