#pragma once

#include "core/game_component.h"
#include "platform/widgets/text.h"

namespace featherfield {

// The rest between two rounds of one of the second field's games. The store holds what is left of
// it, so it goes on after a restart.
class Season2CoolDown : public GameComponent {
 public:
  static constexpr float Basic_coolTime = 300;

  // The game opens again once no more than `graceSeconds` are left.
  Season2CoolDown(const SaveKey<float>& key, float graceSeconds)
      : key_(key), grace_(graceSeconds) {}

  Handle<Text> clock;
  Handle<Text> captionedClock;
  Handle<Node> cover;  // Shown while the game is closed.

  // Seconds left, from 0 to the full rest whatever the store says.
  float Basic_coolTimer() const;
  bool IsOver() const { return Basic_coolTimer() <= grace_; }
  // The full rest, less the discount that mutants and background sets give.
  void Begin();

 private:
  void Update() override;
  void Show(float secondsLeft);

  SaveKey<float> key_;
  float grace_;
  int shownSeconds_ = -1;
};

}  // namespace featherfield
