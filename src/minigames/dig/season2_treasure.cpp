/*
 * Takes a round from the start popup through tapping to an opened box or a time-out. Entering
 * resets the board and the clock, but time runs only after Basic_GameStart sets Basic_isGaming.
 * Update then watches the board and the timer, and both endings go through Basic_GameOver, which
 * begins the cool-down. A win keeps its prize in prize_ while the box opens.
 */
#include "minigames/dig/season2_treasure.h"

#include <algorithm>

#include "core/hub/prefs.h"

namespace featherfield {

void Season2Treasure::Basic_GameEnter() {
  if (!coolDown->IsOver()) {
    PF().SM->BTN();
    PopUp_WaitTime->SetActive(true);
    return;
  }
  // Read once and kept for later rounds; an empty result is read again.
  if (Box_rewardDatas.empty()) Box_rewardDatas = ReadBoxRewards(runtime().services().resources);
  board->Reset();
  Box_sr->picture = Box_sprites[0];
  Basic_SettingTimer(kRoundSeconds);
  for (const Handle<Node>& widget : {UI_touchUI, UI_PopUpResult, UI_PopUpOver, PopUpGameExit}) {
    widget->SetActive(false);
  }
  exitButton->SetActive(true);
  UI_PopUpStart->SetActive(true);
  canvas->Show();
}

void Season2Treasure::Basic_GameStart() {
  PF().SM->BTN();
  Basic_isGaming = true;
  UI_touchUI->SetActive(true);
  UI_PopUpStart->SetActive(false);
}

void Season2Treasure::Basic_Touch() {
  if (Basic_isGaming) board->Touch();
}

void Season2Treasure::Basic_GameExit() {
  PF().SM->BTN();
  // Leaving mid-round ends the round and starts the cool-down, while leaving from the start popup
  // does not.
  if (Basic_isGaming) Basic_GameOver();
  StopRoutine(opening_);
  canvas->Hide();
}

void Season2Treasure::Basic_GameExit_Reward() {
  Basic_GameExit();
  PF().SM->Dia();
  prize_.reset();
}

void Season2Treasure::ExitPopUpOnOff(bool IsOn) {
  PF().SM->BTN();
  PopUpGameExit->SetActive(IsOn && Basic_isGaming);
}

void Season2Treasure::Update() {
  if (!canvas->node().activeSelf()) return;
  // Goes on after the round has ended, because Box_Open waits for the last block's fade.
  board->Advance();
  if (!Basic_isGaming) return;

  Basic_SettingTimer(Basic_gameTimer - DeltaTime());
  // The last block counts even in the frame that time runs out.
  if (board->IsDugOut()) {
    Basic_GameOver();
    Box_OpenStart();
  } else if (Basic_gameTimer == 0) {
    Basic_GameOver();
    PF().SM->MimicWave();
    UI_PopUpOver->SetActive(true);
  }
}

void Season2Treasure::Basic_SettingTimer(float timer) {
  // Stops at exactly 0, which Update's test for the end of time relies on.
  Basic_gameTimer = std::max(timer, 0.0f);
  UI_time.Show(Basic_gameTimer, kRoundSeconds);
}

void Season2Treasure::Basic_GameOver() {
  Basic_isGaming = false;
  for (const Handle<Node>& widget : {UI_touchUI, exitButton, PopUpGameExit}) {
    widget->SetActive(false);
  }
  coolDown->Begin();
}

// The prize is owed from here on, in the same commit as the cool-down that it cost.
void Season2Treasure::Box_OpenStart() {
  // Drawn before the animation, so opening the box only reveals what is already settled.
  const int feathers = DrawBoxReward(Box_rewardDatas, random()).Basic_count;
  prize_.emplace(runtime(), Currency::kGoldenFeathers, feathers);
  resultText_reward->SetText("+" + std::to_string(feathers));
  opening_ = StartRoutine(Box_Open());
}

Routine Season2Treasure::Box_Open() {
  constexpr float kPauseSeconds = 0.1f;
  while (!board->HasLastBlockFaded()) co_await NextFrame();
  co_await Seconds(kPauseSeconds);
  Box_sr->picture = Box_sprites[1];
  Spawn(glitter, Box_sr->node().WorldPosition(), 1);
  PF().SM->MimicOpen();
  co_await Seconds(kPauseSeconds);
  UI_PopUpResult->SetActive(true);
}

}  // namespace featherfield
