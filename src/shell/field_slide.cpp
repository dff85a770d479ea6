/*
 * Slides a picture of the old view off the screen when the scene-change event comes: Begin takes
 * the picture and resets the timer, and Update advances it until the time is up.
 */
#include "shell/field_slide.h"

#include <algorithm>

namespace featherfield {
namespace {

constexpr const char* kOldView = "captured/field";

}  // namespace

void FieldSlide::Start() {
  bus().Basic_SetEvent<PANELS___CHANGE_SCENE_SETTING>(*this,
                                                      [this](bool isRight) { Begin(isRight); });
}

void FieldSlide::Begin(bool isRight) {
  runtime().CaptureView(kOldView);
  ChangeScene_screenShot->picture = kOldView;
  direction_ = isRight ? 1 : -1;
  ChangeScene_doves->scale = {direction_, 1};
  // One canvas width to the side the panel leaves behind: minus for a slide to the right, plus for
  // the left.
  ChangeScene_doves->position.x = -direction_ * kCanvasWidth;
  ChangeScene_timer = 0;
  isSliding_ = true;
  Pose();
}

void FieldSlide::Update() {
  if (!isSliding_) return;
  // In real time, so that no time scale can leave the screen covered.
  const auto seconds = static_cast<float>(runtime().time().realDelta);
  ChangeScene_timer = std::min(ChangeScene_timer + seconds, ChangeScene_moveTime);
  // Settled before Pose, which hides the panel's parent in the very frame that reaches the end.
  isSliding_ = ChangeScene_timer < ChangeScene_moveTime;
  Pose();
}

void FieldSlide::Pose() {
  const float travelled = direction_ * kDistance * (ChangeScene_timer / ChangeScene_moveTime);
  ChangeScene_panel->position.x = travelled;
  ChangeScene_screenShot->node().position.x = -travelled;
  ChangeScene_panel->parent()->SetActive(isSliding_);
}

}  // namespace featherfield
