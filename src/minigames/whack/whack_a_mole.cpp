/*
 * Runs the dove game from entry to payment. Basic_GameEnter() opens the start popup, or the
 * waiting one during the rest, and Game_GameStart() clears the last round. Update() then drives
 * the timer and the slots: each slot claims a free hole, keeps it until the hole frees itself, and
 * pauses before the next. Holes report hits through Game_ScorePlus(), which may raise the level
 * and with it the number of slots. The bonus totals gathered in Awake() outlast the rounds.
 */
#include "minigames/whack/whack_a_mole.h"

#include <algorithm>
#include <iterator>

#include "core/hub/prefs.h"
#include "core/numbers/saturating.h"
#include "minigames/minigame_keys.h"

namespace featherfield {

// On waking, so that the keys answer by the time the hub's first frame applies the bonuses.
void WhackAMole::Awake() {
  // Each of these handlers adds to a running total and answers with the sum.
  bus().Basic_SetEvent<WHACK_A_MOLE___BASIC__VALUE_COOL_TIME_DIS_COUNT>(
      *this, [this](float seconds) { return Basic_coolTimeDisCount += seconds; });
  bus().Basic_SetEvent<WHACK_A_MOLE___GAME__VALUE_PLUS_DIA>(
      *this, [this](int diamonds) { return Game_plusDia = SaturatingAdd(Game_plusDia, diamonds); });
  bus().Basic_SetEvent<WHACK_A_MOLE___GAME__VALUE_PLUS_RESPAWN>(
      *this, [this](int /*doveKind*/, int weight) {
        int& golden = Game_dovePlusRespawn[static_cast<std::size_t>(DOVE_TYPE::GOLDEN)];
        return golden = SaturatingAdd(golden, weight);
      });
  Game_difficulties = ReadWhackDifficulties(runtime().services().resources);
  Basic_HighScore();
}

void WhackAMole::Basic_HighScore() {
  Basic_highScoreText->SetText(Localize("최고 점수") + Localize(kColonTerm) +
                               std::to_string(store().Get(kWhackBest)));
}

void WhackAMole::Basic_GameEnter() {
  if (!coolDown->IsOver()) {
    PF().SM->BTN();
    PopUpWaitTime->SetActive(true);
    return;
  }
  Basic_timer.text->SetText("");
  Basic_timer.bar->fillAmount = 1;
  Basic_scoreText->SetText("");
  Dove_parent->SetActive(false);
  PopUp_Active(POP_UP_TYPE::START);
  canvas->Show();
}

void WhackAMole::Game_GameStart() {
  PF().SM->BTN();
  // The last round's end left its doves in sight through Basic_Stop(). This hides them and sets
  // their clocks back to 0.
  for (const Handle<WhackAMoleDove>& hole : Dove_objs) hole->Basic_Reset();
  Dove_parent->SetActive(true);
  PopUp_Active(POP_UP_TYPE::NONE);
  Game_timer = Basic_settingTimer;
  Game_isPlay = true;
  Game_level = 0;
  Game_score = 0;
  Game_doveActives.clear();
  Game_doveActivesSetting();
}

void WhackAMole::Basic_GameExit(bool isGameEnd) {
  PF().SM->BTN();
  // At the result Game_isPlay is already false, so isGameEnd must tell that a round was played.
  // Leaving from the start popup with neither set costs no rest.
  if (isGameEnd || Game_isPlay) coolDown->Begin();
  Game_isPlay = false;
  canvas->Hide();
}

void WhackAMole::ExitPopUp(bool IsOpen) {
  PF().SM->BTN();
  PopUpGameExit->SetActive(IsOpen);
}

void WhackAMole::PopUp_Active(POP_UP_TYPE type) {
  int index = 0;
  // NONE is 2, past both indexes, so it hides both popups.
  for (const Handle<Node>& popup : PopUp_uis) popup->SetActive(POP_UP_TYPE{index++} == type);
  PopUpGameExit->SetActive(false);
}

void WhackAMole::Update() {
  if (!Game_isPlay) return;
  Game_timer = std::max(Game_timer - DeltaTime(), 0.0f);
  Basic_timer.Show(Game_timer, Basic_settingTimer);
  // The clamp above stops at exactly 0, so an exact comparison is enough.
  if (Game_timer == 0) {
    Game_isPlay = false;
    PopUp_ResultSetting();
    PopUp_Active(POP_UP_TYPE::RESULT);
    return;
  }
  // Every slot lets go of its hole before any takes a new one, or two could end up sharing it.
  for (GameDoveActive& slot : Game_doveActives) slot.Basic_Update(DeltaTime());
  for (GameDoveActive& slot : Game_doveActives) {
    // Basic_ActiveStart() marks the hole as taken at once, so the next waiting slot picks another.
    // An empty answer leaves this slot waiting, and it asks again next frame.
    if (slot.Basic_isWait()) slot.Basic_dove = Game_DoveSetting();
  }
}

void WhackAMole::GameDoveActive::Basic_Update(float seconds) {
  Basic_timer = std::max(Basic_timer - seconds, 0.0f);
  // The pause begins only once the hole is free again, after its dove has sunk or its hit has been
  // shown.
  if (!Basic_dove || !Basic_dove->IsFree()) return;
  Basic_dove = {};
  Basic_timer = Basic_responTime;
}

void WhackAMole::Game_doveActivesSetting() {
  // Slots are only added during a round. A new one has neither dove nor pause, so it asks for a
  // hole in the next Update().
  const int wanted = Game_difficulties[Game_level].Basic_standUp;
  while (std::ssize(Game_doveActives) < wanted) Game_doveActives.emplace_back();
}

Handle<WhackAMoleDove> WhackAMole::Game_DoveSetting() {
  std::vector<Handle<WhackAMoleDove>> free;
  std::ranges::copy_if(Dove_objs, std::back_inserter(free),
                       [](const auto& hole) { return hole->IsFree(); });
  if (free.empty()) return {};
  Handle<WhackAMoleDove> hole = free[random().Int(0, static_cast<int>(free.size()))];

  // While no thief is up the next dove is a thief, whatever the weights say. Otherwise the weights
  // decide, and may bring a second one.
  const bool hasThief = std::ranges::any_of(
      Dove_objs, [](const auto& other) { return other->type() == DOVE_TYPE::THIEF; });
  const DOVE_TYPE type = hasThief
                             ? DrawWhackDove(Game_difficulties[Game_level].Basic_scoreResponPers,
                                             Game_dovePlusRespawn, random())
                             : DOVE_TYPE::THIEF;
  if (type == DOVE_TYPE::NONE) return {};
  hole->Basic_ActiveStart(type);
  return hole;
}

void WhackAMole::Game_ScorePlus(int score) {
  Game_score = std::clamp(Game_score + score, 0, kTopScore);
  Basic_scoreText->SetText(std::to_string(Game_score));
  if (Game_score < Game_difficulties[Game_level].Basic_score) return;
  // One hit climbs at most one level, and points lost to a thief never take a level back. The last
  // level repeats.
  Game_level = std::min(Game_level + 1, Game_difficulties.size() - 1);
  Game_doveActivesSetting();
}

void WhackAMole::PopUp_ResultSetting() {
  for (const Handle<WhackAMoleDove>& hole : Dove_objs) hole->Basic_Stop();

  // The bonus raises the pay but not the high score: 40 points with a bonus of 5 pay 45 and count
  // as 40.
  const int pay = SaturatingAdd(Game_score, Game_plusDia);
  PopUp_ResultText->SetText(Localize("획득한 점수만큼 다이아를 보상으로 지급합니다."));
  PopUp_ReseultCountText->SetText("+" + std::to_string(pay));
  PF().CountPlus(kDiamonds, pay);
  PF().SM->MimicOpen();
  // Leaving begins it anew. This one is for a player who quits the app at the result.
  coolDown->Begin();

  if (Game_score <= store().Get(kWhackBest)) return;
  store().SetAndSave(kWhackBest, Game_score);
  Basic_HighScore();
}

}  // namespace featherfield
