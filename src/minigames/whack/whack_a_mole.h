#pragma once

#include <array>
#include <vector>

#include "minigames/season2/round_clock.h"
#include "minigames/season2/season2_cool_down.h"
#include "minigames/season2/season2_mini_game_canvas.h"
#include "minigames/whack/whack_a_mole_dove.h"

namespace featherfield {

// Whack-a-dove: half a minute of hitting doves as they rise from their holes, for a diamond a
// point. It also keeps the bonuses that mutants and background sets give to the second field's
// games.
class WhackAMole : public GameComponent {
 public:
  static constexpr float Basic_settingTimer = 30;  // Seconds in a round.
  static constexpr int kTopScore = 100;

  Handle<Season2MiniGameCanvas> canvas;
  Handle<Season2CoolDown> coolDown;
  Handle<Node> Dove_parent;
  std::vector<Handle<WhackAMoleDove>> Dove_objs;
  std::array<WhackAMole_DoveData, kWhackDoveTypes> Dove_datas;

  RoundClock Basic_timer;
  Handle<Text> Basic_scoreText;
  Handle<Text> Basic_highScoreText;
  Handle<Node> PopUpWaitTime;
  Handle<Node> PopUpGameExit;
  std::array<Handle<Node>, 2> PopUp_uis;  // Start, result.
  Handle<Text> PopUp_ResultText;
  Handle<Text> PopUp_ReseultCountText;

  void Basic_GameEnter();
  void Game_GameStart();
  void Basic_GameExit(bool isGameEnd);
  void ExitPopUp(bool IsOpen);
  void PopUpOff() { PopUpWaitTime->SetActive(false); }

  // For the holes.
  bool IsPlaying() const { return Game_isPlay; }
  void Game_ScorePlus(int score);
  const WhackAMole_DoveData& Dove_GetData(DOVE_TYPE type) const {
    return Dove_datas.at(static_cast<std::size_t>(type));
  }

 private:
  enum class POP_UP_TYPE { START, RESULT, NONE };

  // A slot that brings up one dove after another, with a pause between them.
  struct GameDoveActive {
    static constexpr float Basic_responTime = 1;

    float Basic_timer = 0;
    Handle<WhackAMoleDove> Basic_dove;

    void Basic_Update(float seconds);
    bool Basic_isWait() const { return Basic_timer == 0 && !Basic_dove; }
  };

  void Awake() override;
  void Update() override;

  void Basic_HighScore();
  void PopUp_Active(POP_UP_TYPE type);
  void Game_doveActivesSetting();
  // Empty when no dove could be brought up; the slot then tries again.
  Handle<WhackAMoleDove> Game_DoveSetting();
  void PopUp_ResultSetting();

  float Basic_coolTimeDisCount = 0;
  int Game_plusDia = 0;
  WhackWeights Game_dovePlusRespawn{};

  std::vector<WhackAMole_GameDifficultyData> Game_difficulties;
  std::vector<GameDoveActive> Game_doveActives;
  bool Game_isPlay = false;
  float Game_timer = 0;
  std::size_t Game_level = 0;
  int Game_score = 0;
};

}  // namespace featherfield
