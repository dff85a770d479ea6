#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "backends/desktop/data_folder.h"
#include "backends/desktop/file_resources.h"
#include "platform/scene/runtime.h"
#include "platform/services/save_store.h"
#include "playtest/lockstep_clock.h"
#include "playtest/recording_audio.h"
#include "playtest/screen.h"
#include "playtest/scripted_cloud.h"
#include "playtest/scripted_device.h"
#include "playtest/scripted_random.h"
#include "scenes/game_scenes.h"

namespace featherfield {

struct DriverOptions {
  std::filesystem::path dataFolder;
  int width = 540;
  int height = 960;
  std::uint64_t seed = 1;
  bool isDevelopmentBuild = false;
  // Rasterises as the game's window does, for measuring its frames; the frames are then not exact.
  bool asInWindow = false;
  // In memory, draws again only what changed since the last frame, as the game's window does.
  bool redrawsOnlyChanges = false;
  // Draws every frame in a window of that size on the display, through the renderer that the game
  // would choose there, and rasterises as the game does. Without it, in memory and only when asked.
  bool inWindow = false;
  std::optional<std::chrono::local_seconds> wallClock;  // Without one, the real time.
  std::vector<SceneDefinition> scenes = GameScenes();
  // Where cloud.db is, for two devices that share one. Without it, in the data folder.
  std::optional<std::filesystem::path> cloudFolder{};
  // How long a request to a cloud server may take. Without it, as long as in the game.
  std::optional<std::chrono::milliseconds> cloudTimeout{};
  // Without them, the same stand-ins as in the game.
  std::shared_ptr<FirstAdvertNetwork> firstAdverts{};
  std::shared_ptr<SecondAdvertNetwork> secondAdverts{};
  std::shared_ptr<GameServices> gameServices{};
};

// Plays the real game without a display: pointer events in, the screen and the save out. Points are
// window pixels. What needs a running game throws std::logic_error without one, and an exception
// out of the game ends the run as Kill does before it is passed on.
class Driver {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr int kLargestWindow = 8192;

  // Throws FatalError when the data folder is unusable or in use.
  explicit Driver(DriverOptions options);
  ~Driver();

  // Commits what has been written to store() since the last run, and loads the first scene.
  void Start();
  void Quit();
  // Ends the run as killing the process would: nothing uncommitted reaches the file.
  void Kill();
  // The window's close button, and then one frame.
  void Close();
  // Until it is given nothing, every commit of this run fails so.
  void FailCommits(std::optional<SaveFailure> failure);
  void SetDiskFull(bool full);
  // False also once the game has quit of its own accord.
  bool IsRunning() const { return run_ != nullptr; }

  void Frame();
  // Stops early if the game quits.
  void Wait(double seconds);

  // Each is one event and then one frame.
  void Press(Vec2 point, int finger = 0);
  void Move(Vec2 point, int finger = 0);
  void Release(int finger = 0);
  void Wheel(Vec2 point, float steps);
  void Back();
  void Send(InputEvent event);

  void Tap(Vec2 point);
  // Over six frames.
  void Drag(Vec2 from, Vec2 to);

  Screen Look();
  // Writes the frame as a PNG file.
  void Shot(const std::filesystem::path& file);
  // Only in a window. Returns once the game draws at that size.
  void Resize(int width, int height);

  // Also between runs. The end of a run closes the save, so do not keep the reference.
  SaveStore& store();
  Runtime& runtime();
  ScriptedRandom& random() { return random_; }
  RecordingAudio& audio() { return audio_; }
  ScriptedDevice& device() { return device_; }
  // Also between runs. Its `fault` makes requests fail or hang.
  ScriptedCloud& cloud() { return cloud_; }
  LockstepClock& clock() { return clock_; }

 private:
  class Save;
  struct Run;

  Run& run();
  template <typename Play>
  void KillOnError(Play play);

  DriverOptions options_;
  DataFolder folder_;
  FileResources resources_;
  LockstepClock clock_;
  ScriptedRandom random_;
  RecordingAudio audio_{resources_};
  ScriptedDevice device_;
  ScriptedCloud cloud_;
  std::map<int, Vec2> fingers_;  // Where each was last.
  std::unique_ptr<Save> save_;
  std::unique_ptr<Run> run_;
};

}  // namespace featherfield
