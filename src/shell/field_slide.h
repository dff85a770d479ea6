#pragma once

#include "core/game_component.h"
#include "platform/widgets/image.h"

namespace featherfield {

// The change from one field to the other. A panel that holds a picture of the old view slides off,
// while the picture slides back inside it just as fast: it seems to stand still and be wiped away.
class FieldSlide : public GameComponent {
 public:
  static constexpr float ChangeScene_moveTime = 1.5f;
  static constexpr float kDistance = 3 * kCanvasWidth;

  Handle<Node> ChangeScene_panel;  // Its parent is shown for as long as the slide lasts.
  Handle<Image> ChangeScene_screenShot;
  Handle<Node> ChangeScene_doves;  // Laid out for a slide to the right.

 private:
  void Start() override;
  void Update() override;

  void Begin(bool isRight);
  void Pose();

  bool isSliding_ = false;
  float direction_ = 1;
  float ChangeScene_timer = 0;
};

}  // namespace featherfield
