/*
 * Reads commands from standard input, runs each line against one Driver and prints the result,
 * flushed at once so that a program on a pipe can wait for it before sending its next line. The
 * command line is parsed first, and an exception from there or from a command ends the run with
 * EXIT_FAILURE.
 */
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "backends/desktop/signals.h"
#include "platform/base/log.h"
#include "playtest/commands.h"
#include "playtest/driver_arguments.h"
#include "playtest/parse_number.h"

namespace featherfield {
namespace {

constexpr char kUsage[] =
    "usage: playtest --data DIR [--size 540x960] [--seed N] [--dev] [--window]";

DriverOptions ParseArguments(int argc, const char* const* argv) {
  return ReadDriverArguments(
      argc, argv, kUsage,
      [](std::string_view option, const OptionValue& value, DriverOptions& options) {
        if (option == "--size") {
          const std::string_view size = value();
          // Splits at the first 'x', so "540x960x2" leaves "960x2" as the height, which
          // ParseNumber rejects.
          const std::size_t cross = size.find('x');
          if (cross == std::string_view::npos) {
            throw std::invalid_argument("a size is WIDTHxHEIGHT");
          }
          options.width = ParseNumber(size.substr(0, cross), 1, Driver::kLargestWindow);
          options.height = ParseNumber(size.substr(cross + 1), 1, Driver::kLargestWindow);
        } else if (option == "--dev") {
          options.isDevelopmentBuild = true;
        } else if (option == "--window") {
          options.inWindow = true;
        } else {
          // Tells ReadDriverArguments that the option is not one of these.
          return false;
        }
        return true;
      });
}

}  // namespace
}  // namespace featherfield

// The try covers the whole body, so the driver is already destroyed when the handler logs.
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
