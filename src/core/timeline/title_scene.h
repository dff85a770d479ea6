#pragma once

#include <atomic>

#include "core/game_component.h"
#include "core/timeline/command_queue.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace featherfield {

// The logo: it swells, fades out, and gives way to the loading scene.
class TitleScene : public GameComponent {
 public:
  Handle<Image> logoImage;
  Handle<Text> logoText;

 private:
  void Awake() override { runtime().targetFrameRate = 60; }
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnQuit() override;

  void Timeline(Worker::Thread& self);

  CommandQueue threadElement;
  std::atomic<bool> isLoadScene = false;
  Worker thread;
};

}  // namespace featherfield
