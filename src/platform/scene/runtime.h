#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/scene/camera.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/input_router.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/node.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/tween.h"
#include "platform/services/localization.h"
#include "platform/services/services.h"

namespace featherfield {

// A scene's build index is its position in the list that the runtime is given.
struct SceneDefinition {
  std::string name;
  std::function<void(Node& root)> build;
};

// What a scene may ask the player before the game is closed.
class QuitQuestion {
 public:
  // Answers whether it has asked, in which case the game goes on until the player answers.
  virtual bool AskBeforeQuitting() = 0;

 protected:
  ~QuitQuestion() = default;
};

// One run of the game, from the first scene to quitting. Nothing in it outlives the run.
class Runtime {
 public:
  // Loads the first scene.
  Runtime(const Services& services, std::vector<SceneDefinition> scenes);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // For whoever hosts the run: the window's loop, or the test driver.

  void Send(InputEvent event) { input_.Queue(std::move(event)); }
  // One frame: input, starts, tweens, updates, routines; then what was destroyed goes, the scene
  // that was asked for is loaded, and the save is committed.
  void Step(double realSeconds);
  void Draw();
  // The app is going to the background: tells the components and commits.
  void Pause();
  // Tells the components, destroys everything and commits. A run that ends without it, as one
  // does on an error, commits nothing of its unfinished frame. Answers whether all was saved;
  // what was not is logged.
  bool Quit();
  // The player closes the game, as with the window's close button: it quits at the end of the
  // frame, unless `quitQuestion` asks first.
  void AskToQuit() {
    if (!quitQuestion || !quitQuestion->AskBeforeQuitting()) RequestQuit();
  }
  bool QuitRequested() const { return quitRequested_; }

  // For the game.

  Camera camera;  // Starts afresh with each scene.
  Handle<QuitQuestion> quitQuestion;
  float timeScale = 1;
  int targetFrameRate = 60;

  const Services& services() const { return services_; }
  Localization& localization() { return localization_; }
  const FrameTime& time() const { return time_; }
  const InputState& input() const { return input_.state(); }
  const std::vector<InputEvent>& typed() const { return input_.typed(); }
  const Viewport& viewport() const { return viewport_; }
  Node& root() { return root_; }

  Transform WorldToWindow() const { return camera.WorldToWindow(viewport_); }
  Vec2 WindowToWorld(Vec2 point) const { return WorldToWindow().Inverse(point); }

  // Both take effect at the end of the frame.
  void LoadScene(int buildIndex) { nextScene_ = buildIndex; }
  // Runs once at the next change of scene, when the old one is gone and the new one not yet built.
  void BetweenScenes(std::function<void()> task) { betweenScenes_.push_back(std::move(task)); }
  int SceneIndex() const { return scene_; }
  const std::string& SceneName() const { return scenes_.at(scene_).name; }
  void RequestQuit() { quitRequested_ = true; }

  // Keeps the screen as it looks now as a picture of that name.
  void CaptureView(std::string_view picture);
  // Gets what drawing that node and all in it needs ready, a few milliseconds in each drawn frame,
  // so that its first frame when shown need not rasterise it all at once. It may be hidden. A node
  // of the world is got ready as it looks with the camera on it.
  void PrepareWhileIdle(Node& node) {
    // What earlier scenes queued goes too, or a run that draws no frames would keep all of it.
    std::erase_if(toPrepare_, [](const Handle<Node>& queued) { return !queued; });
    toPrepare_.emplace_back(node);
  }
  bool IsPreparing() const {
    return std::ranges::any_of(toPrepare_, [](const Handle<Node>& node) { return bool(node); });
  }
  // Gets all that is queued ready at once, however long it takes.
  void FinishPreparing();

  // The run's one T, made on first use: what would otherwise be a static.
  template <typename T>
  T& Shared() {
    std::shared_ptr<void>& slot = shared_[&kTypeTag<T>];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }
  // The object that answers for T. It is empty until one has assigned itself, and once it is gone.
  template <typename T>
  Handle<T>& Instance() {
    return Shared<Handle<T>>();
  }

 private:
  friend class Component;
  friend class Node;

  // Its address tells types apart faster than their names would.
  template <typename T>
  static inline char kTypeTag = 0;

  void FitViewport();
  // Gets the first node queued ready, for up to that many seconds.
  void PrepareQueued(double seconds);
  void SwitchScenes();
  void DestroyScene(bool keptToo);

  Services services_;
  std::vector<SceneDefinition> scenes_;
  Localization localization_;
  std::unordered_map<const void*, std::shared_ptr<void>> shared_;
  FrameTime time_;
  Viewport viewport_;
  Node root_{*this, nullptr};
  Scheduler scheduler_{time_};
  Tweens tweens_{time_};
  Lifecycle lifecycle_{scheduler_};
  InputRouter input_{*this};
  int scene_ = 0;
  std::optional<int> nextScene_ = 0;
  std::vector<std::function<void()>> betweenScenes_;
  std::deque<Handle<Node>> toPrepare_;
  bool quitRequested_ = false;
};

}  // namespace featherfield
