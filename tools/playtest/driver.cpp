/*
 * Plays the game's Runtime one frame at a time against scripted services, so that time passes only
 * when a caller asks for it. Start builds a Run, which owns what lasts for one run; the Save is
 * held apart, since store() may open it before a run, and the clock, cloud and device outlive
 * both. Input goes through Send, which hands over one event and plays a Frame. Any Frame may end
 * the run, and every ending goes through Kill, after which run() and runtime() throw.
 */
#include "playtest/driver.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "backends/adverts/stand_in_adverts.h"
#include "backends/cloud/open_cloud.h"
#include "backends/desktop/identity.h"
#include "backends/desktop/settings_file.h"
#include "backends/desktop/system_clock.h"
#include "backends/game_services/local_game_services.h"
#include "backends/sdl/sdl_fonts.h"
#include "backends/sdl/sdl_renderer.h"
#include "backends/sdl/sdl_window.h"
#include "backends/sqlite/sqlite_save_file.h"
#include "platform/base/log.h"

namespace featherfield {

// The real save, behind a switch that a kill throws before any destructor has run.
class Driver::Save final : public SaveFile {
 public:
  // The store is given this object, not file_, so that its commits pass the switches below. It is
  // declared last, so the file and both switches exist before it is built and until it is gone.
  explicit Save(const std::filesystem::path& folder) : file_(folder), store_(*this) {}

  SaveStore& store() { return store_; }
  void CutOff() { cutOff_ = true; }
  void FailCommits(std::optional<SaveFailure> failure) { failure_ = std::move(failure); }

  StringMap<SaveValue> ReadAll() override { return file_.ReadAll(); }
  // A set failure comes first. After the cut-off a commit reports success and writes nothing.
  std::optional<SaveFailure> Commit(const SaveChanges& changes) override {
    if (failure_) return failure_;
    return cutOff_ ? std::nullopt : file_.Commit(changes);
  }
  SaveRecovery Recovery() const override { return file_.Recovery(); }

 private:
  SqliteSaveFile file_;
  bool cutOff_ = false;
  std::optional<SaveFailure> failure_;
  SaveStore store_;
};

// What a restart of the game makes anew.
struct Driver::Run {
  // Members are built in the order of their declaration: the renderer needs the fonts and the
  // window's target, and the runtime refers to nearly all the others. It therefore stays last, and
  // is destroyed first.
  explicit Run(Driver& driver)
      : window(driver.options_.inWindow
                   ? std::make_unique<SdlWindow>(
                         "Featherfield", driver.resources_.Folder() / "art/title/app_icon.svg",
                         driver.options_.width, driver.options_.height)
                   : nullptr),
        renderer(window ? std::make_unique<SdlRenderer>(driver.resources_.Folder(), fonts,
                                                        window->target())
                        : std::make_unique<SdlRenderer>(
                              driver.resources_.Folder(), fonts, driver.options_.width,
                              driver.options_.height, driver.options_.asInWindow,
                              driver.options_.redrawsOnlyChanges)),
        settings(LoadSettings(driver.resources_, driver.folder_.Path())),
        placeholderAdverts(settings),
        localServices(settings, driver.device_.Identity()),
        runtime({.renderer = *renderer,
                 .fonts = fonts,
                 .audio = driver.audio_,
                 .clock = driver.clock_,
                 .random = driver.random_,
                 .device = driver.device_,
                 .resources = driver.resources_,
                 .settings = settings,
                 .store = driver.store(),
                 .cloud = driver.cloud_,
                 .firstAdverts = driver.options_.firstAdverts ? *driver.options_.firstAdverts
                                                              : placeholderAdverts,
                 .secondAdverts = driver.options_.secondAdverts ? *driver.options_.secondAdverts
                                                                : unfilledPlacements,
                 .gameServices =
                     driver.options_.gameServices ? *driver.options_.gameServices : localServices,
                 .isDevelopmentBuild = driver.options_.isDevelopmentBuild},
                driver.options_.scenes) {
    if (window) Log(window->RendererDescription());
  }

  SdlFonts fonts;
  std::unique_ptr<SdlWindow> window;
  std::unique_ptr<SdlRenderer> renderer;
  Settings settings;
  PlaceholderAdverts placeholderAdverts;
  UnfilledPlacements unfilledPlacements;
  LocalGameServices localServices;
  Runtime runtime;
};

// The order of the members in the class matters here: the identity is loaded from folder_, and
// cloud_ takes device_, so both must already exist.
Driver::Driver(DriverOptions options)
    : options_(std::move(options)),
      folder_(options_.dataFolder),
      clock_(options_.wallClock.value_or(SystemClock().LocalTime())),
      random_(options_.seed),
      device_(LoadIdentity(folder_.Path()), FEATHERFIELD_VERSION),
      cloud_(
          [this] {
            // The settings are loaded afresh on each call, not kept from construction.
            return OpenCloud(LoadSettings(resources_, folder_.Path()),
                             options_.cloudFolder.value_or(folder_.Path()), options_.cloudTimeout);
          },
          device_) {}

Driver::~Driver() { Kill(); }

// Passes on the same exception, but only once the run is gone. A reference to the runtime taken
// earlier then dangles.
template <typename Play>
void Driver::KillOnError(Play play) {
  try {
    play();
  } catch (...) {
    Kill();
    throw;
  }
}

void Driver::Start() {
  if (run_) throw std::logic_error("the game is already running");
  store().Commit();
  // If the Run's constructor throws, run_ is still null, but the save opened by store() is closed
  // again.
  KillOnError([this] { run_ = std::make_unique<Run>(*this); });
}

void Driver::Quit() {
  Runtime& game = runtime();
  // What the game commits while it quits still reaches the file, as the save is cut off only by
  // the Kill that follows.
  KillOnError([&game] { game.Quit(); });
  Kill();
}

// Cuts the save off first, so that a commit from a destructor of the run writes nothing. The run
// goes before the save, because the runtime refers to its store. Fingers and music belong to the
// Driver and would otherwise carry over into the next run. May be called with no run, as the
// destructor does.
void Driver::Kill() {
  if (save_) save_->CutOff();
  run_.reset();
  save_.reset();
  cloud_.Close();
  fingers_.clear();
  audio_.StopMusic();
}

void Driver::Close() {
  runtime().AskToQuit();
  Frame();
}

void Driver::FailCommits(std::optional<SaveFailure> failure) {
  // Called for its exception. While there is a run, save_ is set, as Kill resets both together.
  run();
  save_->FailCommits(std::move(failure));
}

void Driver::SetDiskFull(bool full) {
  FailCommits(full ? std::optional<SaveFailure>({SaveFailure::Cause::kNoSpace, "the disk is full"})
                   : std::nullopt);
}

void Driver::Frame() {
  constexpr double kSeconds = 1.0 / kFramesPerSecond;
  Runtime& game = runtime();
  if (run_->window) run_->window->IgnoreEvents();
  // The cloud and the clock move before the game does, so the step already sees what arrives in
  // this frame and the new time.
  cloud_.Deliver(kSeconds);
  clock_.Advance(kSeconds);
  KillOnError([&game] { game.Step(kSeconds); });
  // Quit destroys the run, and `game` with it, so nothing below may be reached.
  if (game.QuitRequested()) return Quit();
  // A window shows every frame, as the game's does.
  if (SdlWindow* const window = run_->window.get()) {
    KillOnError([&game] { game.Draw(); });
    window->Present();
  }
}

void Driver::Wait(double seconds) {
  // Throws when no game is running; the loop alone would just do nothing.
  run();
  // Rounded up, so that whatever is due within that time has happened.
  const double frames = std::ceil((seconds - kTimeTolerance) * kFramesPerSecond);
  // 0.06 seconds are 3.6 frames and become 4. run_ is tested before each frame, because the one
  // before may have ended the game and Frame would then throw.
  for (auto left = static_cast<std::int64_t>(frames); left > 0 && run_; --left) Frame();
}

void Driver::Send(InputEvent event) {
  runtime().Send(std::move(event));
  Frame();
}

void Driver::Press(Vec2 point, int finger) {
  // The assignment both remembers the point and yields it for the event; Release, which is given
  // no point, uses the remembered one.
  Send(PointerEvent{PointerEvent::Kind::kPress, fingers_[finger] = point, finger});
}

void Driver::Move(Vec2 point, int finger) {
  Send(PointerEvent{PointerEvent::Kind::kMove, fingers_[finger] = point, finger});
}

void Driver::Release(int finger) {
  Send(PointerEvent{PointerEvent::Kind::kRelease, fingers_[finger], finger});
}

void Driver::Wheel(Vec2 point, float steps) { Send(WheelEvent{point, steps}); }
void Driver::Back() { Send(Key::kBack); }

void Driver::Tap(Vec2 point) {
  Press(point);
  // The press may have made the game quit, and Release would then throw.
  if (run_) Release();
}

void Driver::Drag(Vec2 from, Vec2 to) {
  constexpr int kFrames = 6;
  Press(from);
  // Starts at 1, since the press was already at `from`, and ends exactly on `to`: from 0 to 60 the
  // moves are at 10, 20 and so on.
  for (int frame = 1; frame <= kFrames; ++frame) {
    Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(kFrames)));
  }
  Release();
}

Screen Driver::Look() {
  Runtime& game = runtime();
  return {game.SceneName(), ButtonsOnScreen(game), ThingsOnScreen(game), TextsOnScreen(game)};
}

void Driver::Shot(const std::filesystem::path& file) {
  // Without a window Frame draws nothing, so the picture is made here.
  runtime().Draw();
  run().renderer->SavePng(file);
  if (run_->window) run_->window->Present();
}

void Driver::Resize(int width, int height) {
  if (!run().window) throw std::logic_error("only a window can be resized");
  run_->window->Resize(width, height);
}

SaveStore& Driver::store() {
  // Opened on first use, and again after a Kill, so writes that were never committed are not seen
  // by the next run.
  if (!save_) save_ = std::make_unique<Save>(folder_.Path());
  return save_->store();
}

Runtime& Driver::runtime() { return run().runtime; }

Driver::Run& Driver::run() {
  if (!run_) throw std::logic_error("the game is not running");
  return *run_;
}

}  // namespace featherfield
