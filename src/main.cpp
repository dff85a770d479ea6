/*
 * Starts the desktop game: it parses the options, builds the services, hands them to a Runtime and
 * runs the frame loop until it ends. An option that has a ready answer is printed instead, and no
 * window opens. Play owns the services as locals, and the Runtime is given references to them, so
 * their order of declaration is also the order of their lifetimes. The result of the loop becomes
 * the exit code.
 */
#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>
#include <string>

#include "backends/adverts/stand_in_adverts.h"
#include "backends/cloud/open_cloud.h"
#include "backends/desktop/data_folder.h"
#include "backends/desktop/desktop_device.h"
#include "backends/desktop/file_resources.h"
#include "backends/desktop/options.h"
#include "backends/desktop/reported_failures.h"
#include "backends/desktop/settings_file.h"
#include "backends/desktop/signals.h"
#include "backends/desktop/system_clock.h"
#include "backends/game_services/local_game_services.h"
#include "backends/sdl/frame_loop.h"
#include "backends/sdl/message_box.h"
#include "backends/sdl/sdl_audio.h"
#include "backends/sdl/sdl_fonts.h"
#include "backends/sdl/sdl_renderer.h"
#include "backends/sdl/sdl_window.h"
#include "backends/sqlite/sqlite_save_file.h"
#include "platform/scene/runtime.h"
#include "platform/services/random.h"
#include "platform/services/save_store.h"
#include "scenes/game_scenes.h"

namespace featherfield {
namespace {

// Answers whether everything was saved.
bool Play(const Options& options) {
  // What can fail comes before the window, so that a failure does not flash one up.
  const FileResources resources;
  const DataFolder folder(options.dataFolder);
  const Settings settings = LoadSettings(resources, folder.Path());
  SqliteSaveFile saveFile(folder.Path());
  // The store works on saveFile, so it is declared after it and destroyed before it.
  SaveStore store(saveFile);
  const std::unique_ptr<CloudBackend> cloud = OpenCloud(settings, folder.Path());
  SdlFonts fonts;

  SdlWindow window("Featherfield", resources.Folder() / "art/title/app_icon.svg");
  SdlRenderer renderer(resources.Folder(), fonts, window.target());
  SdlAudio audio(resources.Folder());
  // The callback holds a reference to the window, which therefore has to outlive the device.
  DesktopDevice device(folder.Path(), [&window] { window.KeepScreenAwake(); });
  // With a cloud that needs no network, the device counts as reachable without a connection.
  if (!cloud->NeedsNetwork()) device.CountAsReachable();
  PlaceholderAdverts firstAdverts(settings);
  UnfilledPlacements secondAdverts;
  LocalGameServices gameServices(settings, device.Identity());
  SystemClock clock;
  // A fresh seed for each launch, so that the draws differ between sessions.
  SeededRandom random(std::random_device{}());

  // Declared last and so destroyed first, while the services it refers to still exist.
  Runtime runtime({.renderer = renderer,
                   .fonts = fonts,
                   .audio = audio,
                   .clock = clock,
                   .random = random,
                   .device = device,
                   .resources = resources,
                   .settings = settings,
                   .store = store,
                   .cloud = *cloud,
                   .firstAdverts = firstAdverts,
                   .secondAdverts = secondAdverts,
                   .gameServices = gameServices,
                   .isDevelopmentBuild = FEATHERFIELD_DEVELOPMENT},
                  GameScenes());
  return RunFrameLoop(runtime, window, audio);
}

}  // namespace
}  // namespace featherfield

int main(int argc, char** argv) {
  using namespace featherfield;
  // Comes before the first output, which may be the printed answer below.
  SurviveFailedWrites();
  return ReportFailures(
      [&] {
        const Options options = ParseOptions(argc, argv);
        if (options.answer) {
          std::cout << *options.answer;
          return EXIT_SUCCESS;
        }
        // What could not be saved has been told of.
        return Play(options) ? EXIT_SUCCESS : EXIT_FAILURE;
      },
      ShowInMessageBox);
}
