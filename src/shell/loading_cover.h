#pragma once

#include "core/game_component.h"

namespace featherfield {

// Hides the main scene until the book, the last thing to be ready, says that it is.
class LoadingCover : public GameComponent {
 public:
  Handle<Node> Loading_ui;

 private:
  void Awake() override { Loading_ui->SetActive(true); }
  void Start() override;
  void Update() override;
};

}  // namespace featherfield
