#include "platform/scene/runtime.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include "platform/base/log.h"
#include "platform/scene/view.h"
#include "platform/services/renderer.h"
#include "platform/services/save_store.h"

namespace featherfield {

Runtime::Runtime(const Services& services, std::vector<SceneDefinition> scenes)
    : services_(services), scenes_(std::move(scenes)), localization_(services.resources) {
  FitViewport();
  SwitchScenes();
}

Runtime::~Runtime() {
  // After an error the scene may be in any state, and a second error must not hide the first.
  try {
    DestroyScene(true);
  } catch (const std::exception& error) {
    Log(std::string("While closing the game: ") + error.what());
  }
}

void Runtime::Step(double realSeconds) {
  ++time_.frame;
  time_.realDelta = realSeconds;
  time_.gameDelta = realSeconds * timeScale;
  time_.real += time_.realDelta;
  time_.game += time_.gameDelta;
  FitViewport();

  input_.Deliver();
  lifecycle_.StartNewcomers();
  tweens_.Advance();
  lifecycle_.UpdateAll();
  scheduler_.ResumeDue();

  scheduler_.Sweep();
  lifecycle_.DestroyDoomed();
  SwitchScenes();
  services_.store.EndFrame(realSeconds);
}

void Runtime::Draw() {
  FitViewport();
  View(*this).Paint();
  services_.renderer.EndFrame();

  // What a frame of the busiest field leaves of a sixtieth of a second, on a slow machine.
  constexpr double kPreparingSeconds = 0.004;
  PrepareQueued(kPreparingSeconds);
}

void Runtime::FinishPreparing() {
  while (IsPreparing()) PrepareQueued(std::numeric_limits<double>::infinity());
}

void Runtime::PrepareQueued(double seconds) {
  while (!toPrepare_.empty() && !toPrepare_.front()) toPrepare_.pop_front();
  if (toPrepare_.empty()) return;
  Renderer& renderer = services_.renderer;
  Node& node = *toPrepare_.front();
  // Something of the world is got ready as it looks once the camera is on it.
  const Vec2 cameraAt = camera.position;
  bool isInWorld = true;
  for (const Node* above = &node; above; above = above->parent()) {
    isInWorld = isInWorld && above->space() == Node::Space::kInherited;
  }
  if (isInWorld) camera.position = node.WorldPosition();
  renderer.BeginPreparing(seconds);
  View(*this, node).Prepare();
  camera.position = cameraAt;
  if (renderer.EndPreparing()) toPrepare_.pop_front();
}

void Runtime::Pause() {
  Lifecycle::Pause(root_);
  services_.store.Commit();
}

bool Runtime::Quit() {
  Lifecycle::Quit(root_);
  DestroyScene(true);
  // However often it has failed, this is its last chance.
  SaveStore& store = services_.store;
  if (store.Commit()) return true;
  const long minutes = std::max(1L, std::lround(std::ceil(store.UnsavedSeconds() / 60)));
  Log("The game quit without saving its last " + std::to_string(minutes) +
      (minutes == 1 ? " minute" : " minutes") +
      " of play, which are lost: " + store.Failure()->words);
  return false;
}

void Runtime::CaptureView(std::string_view picture) {
  Draw();
  services_.renderer.Capture(picture, viewport_.Area());
}

void Runtime::FitViewport() { viewport_ = Viewport::Fit(services_.renderer.WindowSize()); }

void Runtime::SwitchScenes() {
  if (!nextScene_) return;
  DestroyScene(false);
  // The old scene's routines go with it: their locals may still write to the store.
  scheduler_.Sweep();
  for (const auto& task : std::exchange(betweenScenes_, {})) task();

  scene_ = *std::exchange(nextScene_, std::nullopt);
  camera = {};
  lifecycle_.Assemble([this] { scenes_.at(scene_).build(root_); });
  // What destroyed itself as it woke belongs to this frame, and never starts.
  lifecycle_.DestroyDoomed();
}

void Runtime::DestroyScene(bool keptToo) {
  // A node may leave new ones behind as it goes.
  for (bool any = true; any;) {
    lifecycle_.DestroyDoomed();
    any = false;
    for (const auto& node : root_.children()) {
      if (node->IsBeingDestroyed() || (node->keptAcrossScenes() && !keptToo)) continue;
      node->Destroy();
      any = true;
    }
  }
}

}  // namespace featherfield
