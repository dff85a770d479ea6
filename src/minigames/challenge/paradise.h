#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/hub/pending_reward.h"
#include "core/sound_manager.h"
#include "field/doves/dove.h"
#include "minigames/dove_drag.h"
#include "platform/services/localization.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace featherfield {

// The feather challenge: every tap has the whole season-1 flock peck at a bar, which has to be
// emptied in half a minute.
class Paradise : public GameComponent, public ParameterProvider {
 public:
  Handle<SoundManager> msm;
  Handle<DoveDrag> hand;
  std::function<void(std::int64_t feathers)> onPeck;

  Handle<Text> stageText;
  Handle<Text> doveCountTxt;
  Handle<Text> diaText;
  Handle<Image> featherBar;
  Handle<Text> featherText;
  Handle<Image> timeBar;
  Handle<Text> timeText;
  Handle<Image> prizeImg;  // What the current stage pays.
  Handle<Text> readyText;
  Handle<Text> warningText;
  Handle<Button> startBtn;
  Handle<Node> startPopup;
  Handle<Node> infoPanel;
  Handle<Text> infoText;

  Handle<Node> resultPanelSuccess;
  Handle<Text> resultTextSuccess;
  Handle<Image> resultImg;
  Handle<Text> resultText;
  Handle<Node> resultPanelFail;
  Handle<Text> resultTextFail;
  Handle<Node> dia;  // Flies from the middle of the screen.
  Handle<Node> diaFinishPos;

  void StartBtn();
  void StartPopupOff() { startPopup->SetActive(false); }
  void EatTouch();
  void ResultBtn();
  void ResultBtnFail();
  void InfoBtn();
  void SceneChange();

  std::string ParameterValue(std::string_view name) const override;

 private:
  enum class Phase { kIdle, kCountdown, kAttempt, kResult };

  void Awake() override;
  // The dove manager has started by now.
  void Start() override { CreateDoves(); }
  void CreateDoves();

  Routine Attempt();
  Routine Announce(std::string word);
  Routine Peck();
  void Clear();
  void ShowResult(Node& panel, Text& title);
  void CloseResult(Node& panel);
  Routine FlyDiamonds(PendingReward reward);

  void BarTextCreate();
  void ShowFeathersLeft(std::int64_t left);
  void ShowDiamonds();

  std::vector<Handle<Dove>> Dove_list;
  Phase phase_ = Phase::kIdle;
  int maxDamage = 0;  // The stage.
  std::int64_t barValue = 0;
  std::int64_t damage = 0;     // Feathers a tap.
  std::int64_t hitDamage = 0;  // Feathers so far.
  RoutineId attempt_{};
  std::optional<PendingReward> prize_;  // Won, and waiting for the result's button.
};

}  // namespace featherfield
