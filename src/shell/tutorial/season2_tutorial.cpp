/*
 * Runs a numbered walk that moves on by one phase whenever a switch has been requested. Presses,
 * bus calls and the throw phase only raise that request. Update alone acts on it, once no popup or
 * loading screen is in the way, so the walk advances at most one phase a frame. Phases 10 to 28
 * show an overlay, 29 opens the end popup, and 30 pays the gift and turns into 31 at once.
 */
#include "shell/tutorial/season2_tutorial.h"

#include <string>

#include "core/app/data_manager.h"
#include "core/hub/prefs.h"
#include "core/numbers/saturating.h"
#include "shell/panels.h"
#include "shell/pop_up.h"

namespace featherfield {
namespace {

constexpr int kThrowPhase = 18;
constexpr int kEndPopupPhase = 29;
constexpr int kGiftPhase = 30;
constexpr int kDone = 31;

}  // namespace

void Season2Tutorial::Resume() {
  bus().Basic_SetEvent<TUTORIAL___SEASON2__VALUE_PHASE>(*this, [this](std::optional<int> phase) {
    return Season2_phase = phase.value_or(Season2_phase);
  });
  bus().Basic_SetEvent<TUTORIAL___SEASON2__GET_IS_ON>(
      *this, [this] { return Season2_background->activeInHierarchy(); });
  bus().Basic_SetEvent<TUTORIAL___SEASON2__SWITCH>(*this, [this] { Season2_Switch(); });

  Season2_isSwitch = data().tutorial >= kFirstPhase;
  // NextPhase adds the 1 back: a saved 10 becomes 9 here and then shows phase 10. A saved 31
  // becomes 30 and then 31, which matches no branch, so the gift is not paid again.
  if (Season2_isSwitch) Season2_phase = data().tutorial - 1;
}

void Season2Tutorial::Basic_Click(int highlight) {
  const TutorialsData* phase = ShownPhase();
  // A second press before the next Update is dropped, or the real control would be clicked twice.
  if (!phase || Season2_isSwitch) return;
  if (const Handle<Button>& origin = phase->Basic_btnDatas.at(highlight).Basic_origin) {
    origin->Click();
  } else {
    PF().SM->BTN();
  }
  Season2_Switch();
}

void Season2Tutorial::Update() {
  if (!Season2_isSwitch && !ShownPhase()) return;

  // The walk stands aside for a popup, such as the final dove's own, and for a mini game: under the
  // overlay they could not be answered, and a phase that closes the panels would sweep them away.
  const bool standsAside = Season2_phase < kEndPopupPhase && PopUp::Frontmost(runtime());
  // Faded and not deactivated, so the bus still reports the walk as on. From 29 on a popup holds
  // nothing back, as the end popup is itself open when the gift is asked for.
  Season2_background->opacity = standsAside ? 0 : 1;
  const bool isLoading = bus().Basic_GetEvent<PANELS___LOADING__GET_UI_ACTIVE>().value_or(false);
  if (Season2_isSwitch && !standsAside && !isLoading) NextPhase();

  const TutorialsData* phase = ShownPhase();
  if (!phase) return;
  for (const ButtonData& highlight : phase->Basic_btnDatas) highlight.Basic_Update();
  if (Season2_phase == kThrowPhase && store().Get(kDoveFound(kFirstSeason2Dove))) Season2_Switch();
}

void Season2Tutorial::NextPhase() {
  Season2_isSwitch = false;
  Season2_phase = SaturatingAdd(Season2_phase, 1);
  if (const TutorialsData* phase = ShownPhase()) {
    ShowPhase(*phase);
  } else if (Season2_phase == kEndPopupPhase) {
    StoreProgress();
    tutorialTextPanel->SetActive(false);
    Season2_background->SetActive(false);
    Season2_endPopUp->SetActive(true);
  } else if (Season2_phase == kGiftPhase) {
    // Stored before the gift is paid, so a restart in between cannot pay it twice.
    Season2_phase = kDone;
    StoreProgress();
    PF().CountPlus(kGoldenFeathers, kGiftFeathers);
    PF().GI->LastDoveCount();
    Season2_endPopUp->SetActive(false);
  }
}

void Season2Tutorial::ShowPhase(const TutorialsData& phase) {
  tutorialTextPanel->SetActive(true);
  Season2_background->SetActive(true);
  tutoText->SetText(Localize("튜토리얼" + std::to_string(Season2_phase)));
  for (const TutorialsData& each : Season2_tutorialDatas) {
    each.Basic_background->SetActive(&each == &phase);
  }
  // As the player would close them: only hiding a panel leaves its tab lit and the doves locked.
  if (phase.Basic_isAllPanelClose) Instance<Panels>()->Panel_BackArrowBtn();
  for (const ButtonData& highlight : phase.Basic_btnDatas) highlight.Basic_Init();
  finger->Follow([spot = phase.Basic_btnDatas.front().fingerSpot] { return Finger::Goal{{spot}}; });
}

void Season2Tutorial::StoreProgress() {
  data().tutorial = Season2_phase;
  data().Save();
}

const TutorialsData* Season2Tutorial::ShownPhase() const {
  if (Season2_phase < kFirstPhase || Season2_phase >= kEndPopupPhase) return nullptr;
  // Phase 10 is entry 0 and phase 28 is entry 18; at() throws if the list is shorter.
  return &Season2_tutorialDatas.at(Season2_phase - kFirstPhase);
}

}  // namespace featherfield
