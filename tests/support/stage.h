#pragma once

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "backends/adverts/stand_in_adverts.h"
#include "backends/game_services/local_game_services.h"
#include "platform/scene/runtime.h"
#include "platform/services/save_store.h"
#include "platform/services/settings.h"
#include "playtest/lockstep_clock.h"
#include "playtest/recording_audio.h"
#include "playtest/scripted_device.h"
#include "playtest/scripted_random.h"
#include "support/fakes.h"

namespace featherfield {

// A runtime on fake services, with no SDL and no files. It begins with one empty scene, in a window
// whose pixels are the canvas's.
class Stage {
 public:
  Stage() {
    Run({{"Empty", [](Node&) {}}});
  }

  FakeRenderer renderer;
  FakeFonts fonts;
  FakeResources resources;
  RecordingAudio audio{resources};
  LockstepClock clock{{}};
  ScriptedRandom random{1};
  ScriptedDevice device{"identity", "1.0.0"};
  Settings settings;
  FakeSaveFile saveFile;
  SaveStore store{saveFile};
  NoCloudDatabase cloud;
  PlaceholderAdverts firstAdverts{settings};
  UnfilledPlacements secondAdverts;
  LocalGameServices gameServices{settings, ""};
  double framesPerSecond = 60;

  // Ends the run and begins one with these scenes.
  void Run(std::vector<SceneDefinition> scenes) {
    runtime_.emplace(Services{renderer, fonts, audio, clock, random, device, resources, settings,
                              store, cloud, firstAdverts, secondAdverts, gameServices},
                     std::move(scenes));
  }
  // Ends the run without quitting, as an error does.
  void Abort() { runtime_.reset(); }

  Runtime& runtime() { return runtime_.value(); }
  Node& root() { return runtime().root(); }

  void Frame() {
    clock.Advance(1 / framesPerSecond);
    runtime().Step(1 / framesPerSecond);
  }
  void Play(double seconds) {
    for (long left = std::lround(seconds * framesPerSecond); left > 0; --left) Frame();
  }

  // Each is one event and then one frame.
  void Send(InputEvent event) {
    runtime().Send(std::move(event));
    Frame();
  }
  void Press(Vec2 at, int finger = 0) {
    Send(PointerEvent{PointerEvent::Kind::kPress, at, finger});
  }
  void Move(Vec2 to, int finger = 0) { Send(PointerEvent{PointerEvent::Kind::kMove, to, finger}); }
  void Release(Vec2 at, int finger = 0) {
    Send(PointerEvent{PointerEvent::Kind::kRelease, at, finger});
  }

  void Tap(Vec2 at) {
    Press(at);
    Release(at);
  }

 private:
  std::optional<Runtime> runtime_;
};

}  // namespace featherfield
