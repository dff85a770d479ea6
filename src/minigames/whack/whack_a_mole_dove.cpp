/*
 * Moves one hole's dove through its phases: it rises, waits, sinks and frees the hole, or is hit,
 * shows the score and then frees it. WhackAMole starts a dove with Basic_ActiveStart(), and its
 * slots watch IsFree() to learn when the hole can be used again.
 */
#include "minigames/whack/whack_a_mole_dove.h"

#include <algorithm>

#include "core/hub/prefs.h"
#include "minigames/whack/whack_a_mole.h"

namespace featherfield {
namespace {

using enum WhackAMoleDove::ACTIVE_PHASE;

constexpr float kHitSeconds = 0.3f;

// By DOVE_TYPE.
constexpr std::array kHitSounds{&SoundManager::Cushion, &SoundManager::BuyBTN, &SoundManager::Dia,
                                &SoundManager::MimicWave};

}  // namespace

void WhackAMoleDove::Basic_ActiveStart(DOVE_TYPE type) {
  Basic_type = type;
  Basic_sr->picture = Basic_manager->Dove_GetData(type).Basic_sprites[0];
  // Basic_time is not set here: the rise counts up from the 0 that Basic_Reset() left.
  Basic_phase = UP;
}

void WhackAMoleDove::Basic_Reset() {
  Basic_type = DOVE_TYPE::NONE;
  Basic_phase = WAIT;
  Basic_time = 0;
  Basic_scoreParent->SetActive(false);
  Basic_sr->picture.clear();
  Rise(0);
}

void WhackAMoleDove::Basic_Stop() {
  Basic_type = DOVE_TYPE::NONE;
  Basic_phase = WAIT;
  Basic_scoreParent->SetActive(false);
  Click_isClick = Click_isIn = false;
}

void WhackAMoleDove::Click_Up() {
  const bool isShowing = Basic_phase == UP || Basic_phase == UP_WAIT || Basic_phase == DOWN;
  // Only a dove that is showing can be hit, so further clicks during the hit phases score nothing.
  // The hit itself is carried out by the next Update().
  if (Click_isClick && Click_isIn && isShowing) Basic_phase = CLICK_START;
  Click_isClick = Click_isIn = false;
}

void WhackAMoleDove::Update() {
  // A free hole must stop here, since Dove_GetData() has no entry for NONE and its at() would
  // throw.
  if (IsFree() || !Basic_manager->IsPlaying()) return;
  const WhackAMole_DoveData& dove = Basic_manager->Dove_GetData(Basic_type);
  switch (Basic_phase) {
    case WAIT: break;
    case UP:
      Basic_time += DeltaTime();
      Rise(Basic_time / dove.Basic_moveTimer);
      if (Basic_time < dove.Basic_moveTimer) break;
      Basic_time = 0;
      Basic_phase = UP_WAIT;
      break;
    case UP_WAIT:
      Basic_time += DeltaTime();
      if (Basic_time < dove.Basic_waitTimer) break;
      // Sinking counts down from the full move time, so Rise() retraces the way up: with 0.5
      // seconds to move and 0.2 left, the dove is at 0.4 of its height.
      Basic_time = dove.Basic_moveTimer;
      Basic_phase = DOWN;
      break;
    case DOWN:
      Basic_time -= DeltaTime();
      Rise(Basic_time / dove.Basic_moveTimer);
      if (Basic_time <= 0) Basic_Reset();
      break;
    case CLICK_START: ShowHit(dove); break;
    case CLICK:
      Basic_time -= DeltaTime();
      if (Basic_time <= 0) Basic_Reset();
      break;
  }
}

void WhackAMoleDove::Rise(float fraction) {
  // A frame can overshoot either end of the move, so the fraction is held between 0 and 1.
  Basic_sr->node().position = Basic_upPos * std::clamp(fraction, 0.0f, 1.0f);
}

void WhackAMoleDove::ShowHit(const WhackAMole_DoveData& dove) {
  const int score = HitScore(Basic_type);
  for (const auto& mark : Basic_scoreParent->children()) {
    // A silver dove scores 2, so only the mark named "2" is shown.
    mark->SetActive(mark->name == std::to_string(score));
  }
  Basic_scoreParent->SetActive(true);
  Basic_scoreParent->scale = Uniform(0.5f);
  Basic_scoreParent->Animate().ScaleTo(1, kHitSeconds / 2, Ease::kOutBack);
  Basic_manager->Game_ScorePlus(score);
  (*PF().SM.*kHitSounds.at(static_cast<std::size_t>(Basic_type)))();

  Basic_sr->picture = dove.Basic_sprites[1];
  Basic_sr->node().position = Basic_clickPos;
  Basic_time = kHitSeconds;
  Basic_phase = CLICK;
}

}  // namespace featherfield
