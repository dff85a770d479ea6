#pragma once

#include "core/game_component.h"

namespace featherfield {

// Takes the hub through its phases: the one place that says in which order the main scene comes to
// life. It takes two frames, so that every owner of a bus key has registered before it is asked.
class StartUp : public GameComponent {
 private:
  void Awake() override;
  void Update() override;

  void Basic_UpdateAwake();
  void Basic_UpdateStart();
  void GiveFirstFood();
};

}  // namespace featherfield
