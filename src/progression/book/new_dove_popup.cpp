/*
 * Fills the dove card and shows it, either for a discovery, with confetti, or for a press in the
 * book. A discovery also refreshes the dove's entry on its season's page. Before it opens, it
 * makes the mutant popup step back, and that one returns by itself once this has closed.
 */
#include "progression/book/new_dove_popup.h"

#include "core/hub/prefs.h"
#include "core/tables/resources_manager.h"
#include "progression/book/dogam_button.h"
#include "progression/book/mutant_popup.h"
#include "shell/panels.h"

namespace featherfield {

void NewDovePopup::DogamSet(int doveNumber) {
  const int index = doveNumber - 1;
  Present(index, true);
  DogamButton* entry = SeasonOf(doveNumber) == SEASON::_1
                           ? bus().Basic_GetEvent<DOGAM_MANAGER___NORMAL__GET_BUTTON>(index)
                           : bus().Basic_GetEvent<DOGAM_MANAGER___SEASON2_NORMAL__GET_BUTTON>(
                                 index - MAX_DOVE_COUNT);
  if (entry) entry->Basic_Setting();
}

void NewDovePopup::Present(int doveIndex, bool isNew) {
  const DoveData& dove = RM().Dove_GetDove(doveIndex);
  card.title->SetText(Localize(isNew ? "새로운 둘기!" : "탭_도감"));
  card.name->SetText(std::to_string(dove.number) + ". " + dove.Basic_name);
  card.description->SetText(dove.Basic_ex);
  card.worth->SetText(Localize("획득 깃털") + Localize(kColonTerm) +
                      PF().StringUnit(dove.Basic_feather));
  card.picture->picture = dove.Basic_GetSprite(DovePose::kStanding);

  // The second field's tutorial introduces its first dove itself.
  const Handle<Node>& tutorial = Instance<Panels>()->TutoCanvas;
  // Leaves before GiveWay, so a mutant's card is not pushed aside for a popup that stays closed.
  if (dove.number == kFirstSeason2Dove && tutorial && tutorial->activeSelf()) return;

  Instance<MutantPopup>()->GiveWay();
  card.popup->SetActive(false);  // So that a dove which replaces another makes its own entrance.
  card.confetti->SetActive(isNew);
  card.popup->SetActive(true);
}

}  // namespace featherfield
