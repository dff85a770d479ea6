/*
 * Fills a card for one mutant and shows it at once, or holds it back while the new-dove popup is
 * open. Update polls for that popup to close and then presents the same mutant again from
 * nowDogamDove. A pending discovery lives in discovered_ until the card has closed without
 * waiting, so a card that stepped back still returns with its confetti.
 */
#include "progression/book/mutant_popup.h"

#include "core/hub/prefs.h"
#include "core/tables/resources_manager.h"
#include "field/doves/dove.h"
#include "progression/book/dogam_button.h"
#include "progression/book/new_dove_popup.h"

namespace featherfield {

void MutantPopup::Start() {
  bus().Basic_SetEvent<MUTANT_DOVE___POP_UP__DOGAM_POP_UP>(
      *this, [this](int doveIndex) { PopUp_DogamPopup(doveIndex); });
}

void MutantPopup::Update() {
  if (isWaiting_) {
    if (!Instance<NewDovePopup>()->IsShown()) PopUp_DogamPopup(nowDogamDove - 1);
  } else if (!card.popup->activeSelf()) {
    discovered_ = 0;
  }
}

void MutantPopup::DogamSet(int doveNumber) {
  DogamButton* entry = bus().Basic_GetEvent<DOGAM_MANAGER___MUTANT__GET_BUTTON>(doveNumber - 1);
  // Asked before Basic_Setting refreshes the entry, since afterwards a new mutant could look
  // already known. Without an entry it counts as new.
  if (!entry || !entry->ShowsItsDove()) discovered_ = doveNumber;
  if (entry) entry->Basic_Setting();
  PopUp_DogamPopup(doveNumber - 1);
}

void MutantPopup::PopUp_DogamPopup(int doveIndex) {
  const DoveData& dove = RM().Dove_GetDove(doveIndex);
  nowDogamDove = dove.number;
  const bool isNew = discovered_ == dove.number;
  const auto& ability = dove.Basic_mutantAbillity;
  card.title->SetText(Localize(isNew ? "새로운 변종!" : "도감_변종"));
  card.name->SetText(std::to_string(dove.number) + ". " + dove.Basic_mutantName);
  card.description->SetText(dove.Basic_mutantEx);
  card.worth->SetText(Localize("보유능력") + Localize(kColonTerm) +
                      (ability ? ability->Basic_ex : Localize("없음")));
  card.picture->picture = dove.Basic_GetMutantSprite(DovePose::kStanding);
  ShowCaption();

  isWaiting_ = Instance<NewDovePopup>()->IsShown();
  // Set while the popup may still be hidden, so that the two appear together.
  card.confetti->SetActive(isNew);
  card.popup->SetActive(!isWaiting_);
}

void MutantPopup::GiveWay() {
  if (!card.popup->activeSelf()) return;
  card.popup->SetActive(false);
  // Update brings the card back; a card that was already waiting returned above and keeps waiting.
  isWaiting_ = true;
}

void MutantPopup::DoveChangeBtn() {
  // The look is saved first, because the caption reads it back from the store.
  store().SetAndSave(kMutantLook(nowDogamDove), !store().Get(kMutantLook(nowDogamDove)));
  ShowCaption();
  for (const Handle<Node>& dove : PF().doveList) {
    if (dove && NameCut(dove->name) == nowDogamDove) dove->Get<Dove>()->Basic_Mutant();
  }
}

void MutantPopup::ShowCaption() {
  const bool isWorn = store().Get(kMutantLook(nowDogamDove));
  mutantChangeBtnText->SetText(Localize(isWorn ? "원래대로" : "둘기변경"));
}

}  // namespace featherfield
