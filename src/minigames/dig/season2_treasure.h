#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/hub/pending_reward.h"
#include "minigames/dig/dig_board.h"
#include "minigames/dig/dig_box.h"
#include "minigames/season2/round_clock.h"
#include "minigames/season2/season2_cool_down.h"
#include "minigames/season2/season2_mini_game_canvas.h"

namespace featherfield {

// The treasure dig: half a minute to tap through a stack of blocks, down to a box of golden
// feathers.
class Season2Treasure : public GameComponent {
 public:
  static constexpr float kRoundSeconds = 30;
  static constexpr float kEntryGraceSeconds = 1;

  Handle<Season2MiniGameCanvas> canvas;
  Handle<Season2CoolDown> coolDown;
  Handle<DigBoard> board;
  Handle<Sprite> Box_sr;
  std::array<std::string, 2> Box_sprites;  // Closed, open.
  Prefab glitter;

  RoundClock UI_time;
  Handle<Node> UI_touchUI;
  Handle<Node> exitButton;
  Handle<Node> UI_PopUpStart;
  Handle<Node> UI_PopUpResult;
  Handle<Text> resultText_reward;
  Handle<Node> UI_PopUpOver;
  Handle<Node> PopUp_WaitTime;
  Handle<Node> PopUpGameExit;

  void Basic_GameEnter();
  void Basic_GameStart();
  void Basic_Touch();
  void Basic_GameExit();
  void Basic_GameExit_Reward();
  // It opens only during a round: nobody walks away from a box that is opening.
  void ExitPopUpOnOff(bool IsOn);
  void PopUpOff() { PopUp_WaitTime->SetActive(false); }

 private:
  void Update() override;
  void OnDisable() override { prize_.reset(); }

  void Basic_SettingTimer(float timer);
  void Basic_GameOver();
  void Box_OpenStart();
  Routine Box_Open();

  bool Basic_isGaming = false;
  float Basic_gameTimer = 0;
  std::vector<BoxRewardData> Box_rewardDatas;
  RoutineId opening_{};
  std::optional<PendingReward> prize_;  // Won with the last block, and credited when it is reset.
};

}  // namespace featherfield
