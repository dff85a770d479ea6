/*
 * Takes a new player through steps 0 to 7 in one routine, which Update starts once the attendance
 * popup is closed. A step shows its line, may give the finger a goal that is asked anew every
 * frame, and may wait for a condition or a reading time; then the next step's number is saved. A
 * stored number of 10 or more belongs to season 2, and the routine gives way when it appears.
 */
#include "shell/tutorial/tutorial_new.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/app/data_manager.h"
#include "core/hub/prefs.h"
#include "field/burning/burning.h"
#include "field/mutant_ability_table.h"
#include "shell/guide/tip.h"
#include "shell/panels.h"
#include "shell/shell_keys.h"
#include "shell/tutorial/season2_tutorial.h"

namespace featherfield {
namespace {

// The values are saved in data().tutorial, and step + 1 picks the text, so a step put in between
// would shift both. kDone is 8 and has to stay below season 2's first phase, 10.
enum Step { kThrow, kMerge, kUpgrade, kFreeFood, kLightBurning, kWatch, kGoals, kGift, kDone };

constexpr double kReadingSeconds = 5;
constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};

}  // namespace

// Only until the attendance popup is out of the way; the steps go on as a routine.
void TutorialNew::Update() {
  if (bus().Basic_GetEvent<PANELS___ATTENDANCE_CHECK__VALUE_IS_ON>().value_or(true)) return;
  // Ends the polling, so that the routine below is started only once.
  SetEnabled(false);

  Instance<Season2Tutorial>()->Resume();
  const bool isGiftDue = store().Get(kTutorialGiftDue);
  tutorialTextPanel->SetActive(isGiftDue && data().tutorial < kGift);
  if (isGiftDue && data().tutorial >= kGift) Instance<Tip>()->TipText();
  StartRoutine(RunSteps());
}

Routine TutorialNew::RunSteps() {
  for (int step = std::max(data().tutorial, 0); step < kDone; ++step) {
    ShowLine(step + 1);
    co_await RunStep(step);
    // Leaves before the finger and the number are touched: storing step + 1 would overwrite season
    // 2's 10 with, say, 8.
    if (HasSeason2TakenOver()) co_return;
    finger->Rest();
    data().tutorial = step + 1;
    data().Save();
  }
}

Routine TutorialNew::RunStep(int step) {
  switch (step) {
    case kThrow:
      LeadAlong({foodButton});
      co_await Until([this] { return PF().doveList.size() > 1 || PF().nowDoveCount > 1; });
      break;
    case kMerge:
      finger->Follow([this] { return MergeGoal(); });
      co_await Until([this] { return PF().nowDoveCount > 1; });
      break;
    case kUpgrade:
      LeadAlong({capacityButton, fieldPageTab, shopTab});
      co_await Until([this] { return store().Get(kCapacity) > kCapacity.fallback; });
      break;
    case kFreeFood:
      Instance<Panels>()->ItemActivePanel();
      finger->Follow([this] { return EndlessFoodGoal(); }, kYellow);
      co_await Seconds(kReadingSeconds);
      break;
    case kLightBurning: {
      finger->Follow([this] { return BurningGoal(); });
      const RoutineId lines = StartRoutine(SayWhatTheFingerShows(step + 1));
      co_await Until([this] { return store().Get(kBurningSeconds) != 0; });
      // That routine loops without end and would write over the lines of later steps. Until also
      // returns when season 2 takes over, so it is stopped in that case too.
      StopRoutine(lines);
      if (Instance<Panels>()->Panel_GetIsOpen(PANEL_NAME::POP_UP__BURNING)) {
        Instance<Panels>()->BurningAcativePanel();
      }
      break;
    }
    case kWatch: co_await Seconds(kReadingSeconds); break;
    case kGoals:
      if (store().Get(kTutorialGiftDue)) co_await Seconds(kReadingSeconds);
      break;
    default:
      if (store().Get(kTutorialGiftDue)) co_await GiveGift();
      break;
  }
}

// A return does not prove `done`, as season 2 may have ended the wait; RunSteps asks about that
// before it saves.
Routine TutorialNew::Until(std::function<bool()> done) {
  while (!done() && !HasSeason2TakenOver()) co_await Seconds(1);
}

Routine TutorialNew::GiveGift() {
  constexpr int kFarewellLine = 9;
  PF().CountPlus(kDiamonds, kGiftDiamonds);
  // Cleared before the first wait: a restart during the farewell comes back to step 7 and finds
  // nothing due.
  store().SetAndSave(kTutorialGiftDue, false);
  firstFreeDIA->SetActive(true);
  ShowLine(kFarewellLine);
  co_await Seconds(kReadingSeconds);
  if (!HasSeason2TakenOver()) tutorialTextPanel->SetActive(false);
}

bool TutorialNew::IsGiftAhead(const SaveStore& store, int tutorial) {
  return store.Get(kTutorialGiftDue) && tutorial <= kGift;
}

void TutorialNew::FirstFreeDIA() {
  if (!firstFreeDIA->activeSelf()) return;
  firstFreeDIA->SetActive(false);
  if (!HasMutant(1)) Instance<MutantAbilityTable>()->GiveFirstMutant();
}

void TutorialNew::ShowLine(int number) {
  tutoText->SetText(Localize("튜토리얼" + std::to_string(number)));
}

Routine TutorialNew::SayWhatTheFingerShows(int number) {
  while (true) {
    ShowLine(finger->PointsAt(*endlessFoodButton) ? number - 1 : number);
    co_await NextFrame();
  }
}

// By the stored number and not by its overlay, which may still be waiting for a popup to close.
bool TutorialNew::HasSeason2TakenOver() const {
  return data().tutorial >= Season2Tutorial::kFirstPhase;
}

void TutorialNew::LeadAlong(std::vector<Handle<Node>> route) {
  finger->Follow([route = std::move(route)] { return Finger::Goal{route}; });
}

Finger::Goal TutorialNew::MergeGoal() const {
  const std::vector<Handle<Node>>& doves = PF().doveList;
  // Until looks once a second but the finger asks every frame, so the goal has to empty itself in
  // between.
  if (PF().nowDoveCount > 1) return {};
  if (!PF().isPlusOnOff) return {{mergeSwitchYes, mergeSwitch}};  // No drag would merge.
  if (doves.size() < 2) return {{foodButton}};
  return {{doves[0]}, doves[1]};
}

Finger::Goal TutorialNew::EndlessFoodGoal() const {
  if (PF().isInfinity) return {};
  return {{endlessFoodButton, diamondShopTab, unfoldButton}};
}

Finger::Goal TutorialNew::BurningGoal() const {
  if (store().Get(kBurningSeconds) != 0) return {};  // A second tap would cost diamonds.
  // Whoever has only just opened the diamond shop is still shown the present in it.
  if (!PF().isInfinity) return {{burningBuyButton, endlessFoodButton, burningButton}};
  return {{burningBuyButton, burningButton}};
}

}  // namespace featherfield
