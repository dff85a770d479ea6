#pragma once

#include <array>
#include <string>

#include "core/game_component.h"
#include "minigames/whack/whack_difficulty.h"
#include "platform/scene/sprite.h"

namespace featherfield {

class WhackAMole;

// How one type of dove looks and moves.
struct WhackAMole_DoveData {
  std::array<std::string, 2> Basic_sprites;  // As it rises, and once it is hit.
  float Basic_moveTimer = 0;                 // Seconds to rise, and to sink.
  float Basic_waitTimer = 0;                 // Seconds fully up.
};

// One hole of whack-a-dove. It moves only while a round is running.
class WhackAMoleDove : public GameComponent {
 public:
  enum class ACTIVE_PHASE { WAIT, UP, UP_WAIT, DOWN, CLICK_START, CLICK };

  Handle<WhackAMole> Basic_manager;
  Handle<Sprite> Basic_sr;         // Its node rests at (0, 0), out of sight.
  Handle<Node> Basic_scoreParent;  // Holds a mark named for each score: "1", "-1".
  Vec2 Basic_upPos;
  Vec2 Basic_clickPos;

  DOVE_TYPE type() const { return Basic_type; }
  bool IsFree() const { return Basic_type == DOVE_TYPE::NONE; }

  void Basic_ActiveStart(DOVE_TYPE type);
  // Free, with its dove out of sight.
  void Basic_Reset();
  // Free, with its dove left where it is.
  void Basic_Stop();

  // A hit is a press and a release on the same hole.
  void Click_Down() { Click_isClick = Click_isIn = true; }
  void Click_Enter() { Click_isIn = true; }
  void Click_Exit() { Click_isIn = false; }
  void Click_Up();

 private:
  void Update() override;
  void Rise(float fraction);
  void ShowHit(const WhackAMole_DoveData& dove);

  DOVE_TYPE Basic_type = DOVE_TYPE::NONE;
  ACTIVE_PHASE Basic_phase = ACTIVE_PHASE::WAIT;
  float Basic_time = 0;
  bool Click_isClick = false;
  bool Click_isIn = false;
};

}  // namespace featherfield
