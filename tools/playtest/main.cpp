#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "backends/desktop/signals.h"
#include "platform/base/log.h"
#include "playtest/commands.h"
#include "playtest/parse_number.h"

namespace featherfield {
namespace {

constexpr char kUsage[] = "usage: playtest --data DIR [--size 540x960] [--seed N] [--dev]";
constexpr int kLargestWindow = 8192;

DriverOptions ParseArguments(int argc, const char* const* argv) try {
  DriverOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    const auto value = [&]() -> std::string_view {
      if (++i == argc) throw std::invalid_argument(option + " needs a value");
      return argv[i];
    };
    if (option == "--data") {
      options.dataFolder = value();
    } else if (option == "--size") {
      const std::string_view size = value();
      const std::size_t cross = size.find('x');
      if (cross == std::string_view::npos) throw std::invalid_argument("a size is WIDTHxHEIGHT");
      options.width = ParseNumber(size.substr(0, cross), 1, kLargestWindow);
      options.height = ParseNumber(size.substr(cross + 1), 1, kLargestWindow);
    } else if (option == "--seed") {
      options.seed = static_cast<std::uint64_t>(ParseNumber<std::int64_t>(value()));
    } else if (option == "--dev") {
      options.isDevelopmentBuild = true;
    } else {
      throw std::invalid_argument("unknown option '" + option + "'");
    }
  }
  if (options.dataFolder.empty()) throw std::invalid_argument("no data folder is named");
  return options;
} catch (const std::invalid_argument& error) {
  throw FatalError(std::string(error.what()) + "; " + kUsage);
}

}  // namespace
}  // namespace featherfield

int main(int argc, char** argv) try {
  featherfield::SurviveFailedWrites();
  featherfield::Driver driver(featherfield::ParseArguments(argc, argv));
  for (std::string line; std::getline(std::cin, line);) {
    std::cout << featherfield::RunCommand(driver, line) << '\n' << std::flush;
  }
  if (driver.IsRunning()) driver.Quit();
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  featherfield::Log(std::string("playtest: ") + error.what());
  return EXIT_FAILURE;
}
