/*
 * Drives one dove's entry in the book, for the ordinary or the mutant form. Setting it up fixes
 * the dove and its reward; refreshing shows the dove or its silhouette, depending on whether it
 * was found. A found dove whose reward is unclaimed shows the reward button, and claiming hides
 * that again. Found and claimed states live in the store, so a refresh can be repeated freely.
 */
#include "progression/book/dogam_button.h"

#include "core/hub/dia_get.h"
#include "core/tables/resources_manager.h"
#include "progression/book/dogam_manager.h"
#include "progression/book/new_dove_popup.h"
#include "progression/progression_keys.h"

namespace featherfield {
namespace {

constexpr int kDiamondsPerLevel = 10;

}  // namespace

void DogamButton::Basic_Initalize(int season, bool isMutant, int num) {
  Basic_isMutant = isMutant;
  // The sum is an index from 0, while names, pictures and rewards go by a number from 1: index 4
  // is number 5 and earns 50 diamonds.
  Basic_doveNumber = season + num;
  const int number = Basic_doveNumber + 1;
  node().name = DoveName(number);
  Basic_doveSprite->picture = DovePicture(number, DovePose::kStanding, isMutant);
  Basic_dogamRewards.dia = number * kDiamondsPerLevel;
  Basic_dogamRewards.diaText->SetText("X" + std::to_string(Basic_dogamRewards.dia));
  // Needs the index and the form set above.
  Basic_Setting();
}

void DogamButton::Basic_Setting() {
  const DoveData& dove = RM().Dove_GetDove(Basic_doveNumber);
  const std::string& name = Basic_isMutant ? dove.Basic_mutantName : dove.Basic_name;
  const bool found = IsFound();
  Basic_doveName->SetText(found ? std::to_string(dove.number) + "." + name : "???");
  Basic_doveSprite->node().SetActive(found);
  silhouette->SetActive(!found);
  button->interactable = found;
  Basic_CheckDogamReward();
}

void DogamButton::Basic_CheckDogamReward() {
  const bool waiting = IsRewardWaiting();
  // The button's own visibility serves as the last known state, so the page is refreshed only when
  // this reward appears or goes.
  if (waiting == Basic_dogamRewardsActiveSelf()) return;
  Basic_dogamRewards.rewardBtn->node().SetActive(waiting);
  page->Basic_Enable();
}

void DogamButton::Basic_OnClick() {
  if (Basic_isMutant) {
    bus().Basic_GetEvent<MUTANT_DOVE___POP_UP__DOGAM_POP_UP>(Basic_doveNumber);
  } else {
    Instance<NewDovePopup>()->DogamPopup(Basic_doveNumber);
  }
}

void DogamButton::Basic_ClaimReward() {
  if (!IsRewardWaiting()) return;
  // Saved before the diamonds are handed out, so a second press finds nothing waiting and cannot
  // pay twice.
  store().SetAndSave(RewardKey(), true);
  Instance<DiamondFlight>()->DiaGet(Basic_dogamRewards.diaImage->node(), Basic_dogamRewards.dia);
  // Hides the button and lets the page know, now that the claim is stored.
  Basic_CheckDogamReward();
}

bool DogamButton::IsFound() const {
  // Found keys go by the number from 1, whereas the reward keys below go by the index from 0. For
  // index 4 they are 5 and 4; mixing them up would read a neighbour's state.
  return store().Get((Basic_isMutant ? kMutantFound : kDoveFound)(Basic_doveNumber + 1));
}

bool DogamButton::IsRewardWaiting() const { return IsFound() && !store().Get(RewardKey()); }

SaveKey<bool> DogamButton::RewardKey() const {
  return (Basic_isMutant ? kMutantRewardClaimed : kBookRewardClaimed)(Basic_doveNumber);
}

}  // namespace featherfield
