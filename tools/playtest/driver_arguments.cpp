/*
 * Reads the common options itself and offers the rest to the caller's function. Both fetch values
 * through one lambda that advances the loop's index, so an argument counts as a value only when it
 * is asked for, and a plain switch needs none.
 */
#include "playtest/driver_arguments.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/base/log.h"
#include "playtest/parse_number.h"

namespace featherfield {

DriverOptions ReadDriverArguments(int argc, const char* const* argv, std::string_view usage,
                                  const OtherOption& other) try {
  DriverOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    const OptionValue value = [&]() -> std::string_view {
      if (++i == argc) throw std::invalid_argument(option + " needs a value");
      return argv[i];
    };
    if (option == "--data") {
      options.dataFolder = value();
    } else if (option == "--seed") {
      // Read as signed, so negative seeds work: -1 becomes the largest 64-bit value.
      options.seed = static_cast<std::uint64_t>(ParseNumber<std::int64_t>(value()));
    } else if (!other(option, value, options)) {
      throw std::invalid_argument("unknown option '" + option + "'");
    }
  }
  if (options.dataFolder.empty()) throw std::invalid_argument("no data folder is named");
  return options;
} catch (const std::invalid_argument& error) {
  throw FatalError(std::string(error.what()) + "; " + std::string(usage));
}

}  // namespace featherfield
