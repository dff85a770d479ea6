/*
 * Plays the logo's animation from a worker thread: Timeline queues the tweens and waits, and
 * Update runs them on the main thread and loads the next scene once the script sets its flag.
 */
#include "core/timeline/title_scene.h"

#include "core/app/data_manager.h"
#include "platform/base/log.h"

namespace featherfield {

using namespace std::chrono_literals;

void TitleScene::OnEnable() {
  logoImage->node().KillTweens();
  logoText->node().KillTweens();
}

void TitleScene::Start() {
  thread.Start(runtime().services().clock, [this](Worker::Thread& self) { Timeline(self); });
}

void TitleScene::Update() {
  threadElement.RunOne();
  if (isLoadScene) data().LoadScene(kLoadingScene);
}

void TitleScene::OnQuit() {
  Log("Check Title");
  thread.Stop();
}

void TitleScene::Timeline(Worker::Thread& self) {
  threadElement.Push([this] { logoImage->node().Animate().ScaleTo(1.2f, 2); });
  // The swell lasts 2 seconds and this wait 1, so the fade begins while the logo is still growing.
  if (!threadElement.SleepUntilDone(self, 1000ms, 100ms)) return;

  threadElement.Push([this] { logoImage->node().Animate().FadeTo(0, 1); });
  threadElement.Push([this] { logoText->node().Animate().FadeTo(0, 1); });
  if (!threadElement.SleepUntilDone(self, 1000ms, 100ms)) return;

  isLoadScene = true;
}

}  // namespace featherfield
