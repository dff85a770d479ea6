#include "progression/book/mutant_dove.h"

#include <algorithm>

#include "core/hub/prefs.h"
#include "shell/panels.h"

namespace featherfield {
namespace {

// Never written: only a save that already holds false is due the book's own first mutant.
constexpr SaveKey<bool> kOldTutorialDue{"ISTUTO", true};
constexpr int kFirstMutantDiamonds = 10;

}  // namespace

void MutantDove::Start() {
  if (store().Get(kFirstMutantPending, true) && !store().Get(kOldTutorialDue)) firstDove();
  PanelChange(0);
  bus().Basic_SetEvent<MUTANT_DOVE___DOGAM__TOP_MARK>(*this, [this] { Dogam_TopMark(); });
}

// The cover drops on the book's word, so that has to wait for the field to be loaded too.
void MutantDove::Update() {
  const auto isReady = [](const MutantDove_DogamData& tab) {
    return !tab.Basic_manager || tab.Basic_manager->Basic_isInit();
  };
  if (!std::ranges::all_of(Dogam_datas, isReady)) return;
  if (PF().Basic_updatePhase != UPDATE_PHASE::UPDATE) return;
  dogamPanel->SetActive(false);
  bus().Basic_SetEvent<MUTANT_DOVE___BASIC__IS_INITIAL>(*this, [] { return true; });
  SetEnabled(false);
}

void MutantDove::PanelChange(int tab) {
  for (int i = 0; i < std::ssize(Dogam_datas); ++i) {
    Dogam_datas[i].Basic_btnImage->color = i == tab ? kChosenTab : kWhite;
    Dogam_datas[i].Basic_panel->SetActive(i == tab);
  }
}

void MutantDove::Dogam_TopMark() {
  Dogam_topMark->SetActive(std::ranges::any_of(
      Dogam_datas, [](const MutantDove_DogamData& tab) { return tab.Basic_mark->activeSelf(); }));
}

void MutantDove::firstDove() {
  PF().CountPlus(kDiamonds, kFirstMutantDiamonds);
  store().Set(kFirstMutantPending, false);
  PF().CountPlus(kMutantsFound, 1);
  store().SetAndSave(kMutantFound(1), true);
  PF().MD->DogamSet(1);
}

}  // namespace featherfield
