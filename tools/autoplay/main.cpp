/*
 * Plays the game once from an empty data folder and prints how the run went. The arguments set up
 * the driver and the player, the player runs until it returns its result, and the rest of the code
 * turns that result into lines on standard output. The exit code is a failure when the player
 * jammed or an exception ended the run.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "autoplay/habits.h"
#include "autoplay/player.h"
#include "backends/desktop/signals.h"
#include "platform/base/log.h"
#include "playtest/driver_arguments.h"
#include "playtest/parse_number.h"

namespace featherfield {
namespace {

constexpr char kUsage[] =
    "usage: autoplay --data DIR [--seed N] [--goal DOVE] [--hours LIMIT] [--verbose]";

struct Arguments {
  DriverOptions driver;
  AutoplayOptions play;
  bool verbose = false;
};

Arguments ParseArguments(int argc, const char* const* argv) {
  Arguments arguments;
  arguments.driver = ReadDriverArguments(
      argc, argv, kUsage, [&](std::string_view option, const OptionValue& value, DriverOptions&) {
        // `value()` is called only for options that take a value, so `--verbose` leaves the next
        // argument alone. Answering false tells the reader that the option is not one of these.
        if (option == "--goal") {
          arguments.play.goal = ParseNumber(value(), 2, 140);
        } else if (option == "--hours") {
          arguments.play.limitSeconds = 3600.0 * ParseNumber(value(), 1, 1000);
        } else if (option == "--verbose") {
          arguments.verbose = true;
        } else {
          return false;
        }
        return true;
      });
  return arguments;
}

// Hours, minutes and seconds, with the fraction cut off: 3725.9 gives "1:02:05". Hours run on past
// 24.
std::string GameTime(double seconds) {
  const auto whole = static_cast<long>(seconds);
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", whole / 3600, whole / 60 % 60, whole % 60);
  return text;
}

}  // namespace
}  // namespace featherfield

// The try covers the whole body, so a bad argument and a fault in the middle of play both end in
// the handler below. The driver and player are already destroyed by then.
int main(int argc, char** argv) try {
  using namespace featherfield;
  SurviveFailedWrites();
  Arguments arguments = ParseArguments(argc, argv);
  // Has to come before the check for emptiness, which throws on a folder that does not exist.
  std::filesystem::create_directories(arguments.driver.dataFolder);
  if (!std::filesystem::is_empty(arguments.driver.dataFolder)) {
    throw FatalError("the data folder is not empty: the player starts from nothing");
  }
  if (arguments.verbose) {
    // Notes go to standard error, which keeps the report on standard output free of them.
    arguments.play.note = [](const std::string& line) { std::cerr << line << '\n'; };
  }
  const auto began = std::chrono::steady_clock::now();
  Driver driver(arguments.driver);
  AttentivePlayer player(driver, arguments.play);
  const AutoplayResult result = player.Play();
  const double real =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

  // The longest wait for a new dove in each season, and the dove that ended it.
  double previous = 0;
  // Dove 0 marks a season in which no wait was recorded, and its line is left out below.
  std::pair<double, int> longest[2] = {};
  for (const auto& [dove, at] : result.foundAt) {
    std::pair<double, int>& season = longest[dove > habits::kFinalDove ? 1 : 0];
    // The first dove's wait counts from the start of play, and the first night dove's from the
    // dove before it. Finds at 100, 250 and 400 give waits of 100, 150 and 150; the earlier of the
    // equal ones stays.
    if (at - previous > season.first) season = {at - previous, dove};
    previous = at;
    if (dove % 10 == 0 || dove == 5) {
      std::cout << "dove " << dove << " at " << GameTime(at) << '\n';
    }
  }
  for (const int season : {0, 1}) {
    if (longest[season].second == 0) continue;
    std::cout << "longest wait in season " << season + 1 << ": " << GameTime(longest[season].first)
              << ", for dove " << longest[season].second << '\n';
  }
  if (result.flockAsked && result.flockBought) {
    std::cout << "first capacity upgrade bought "
              << GameTime(*result.flockBought - *result.flockAsked)
              << " after the tutorial asked for it\n";
  }
  std::cout << "challenge stages cleared " << result.stagesCleared << ", treasures won "
            << result.treasuresWon << ", guide goals met " << result.guideClaims << '\n';
  if (!result.gamesPlayed.empty()) {
    std::cout << "rounds played:";
    const char* comma = "";
    for (const auto& [game, rounds] : result.gamesPlayed) {
      std::cout << comma << ' ' << game << ' ' << rounds;
      comma = ",";
    }
    std::cout << '\n';
  }
  if (result.nightPurse) {
    std::cout << "left unspent: " << result.nightPurse->feathers << " silver feathers, "
              << result.nightPurse->diamonds << " diamonds, "
              << (result.goldenLeft ? std::to_string(*result.goldenLeft) : "?")
              << " golden feathers\n";
  }
  std::cout << "played " << GameTime(result.seconds) << " in " << static_cast<int>(real)
            << " s of real time\n";
  // Tested last, so a jammed run still prints all its figures before it reports failure.
  if (result.jam) {
    std::cout << "jammed: " << *result.jam << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  featherfield::Log(std::string("autoplay: ") + error.what());
  return EXIT_FAILURE;
}
