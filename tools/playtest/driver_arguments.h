#pragma once

#include <functional>
#include <string_view>

#include "playtest/driver.h"

namespace featherfield {

// Hands out the value that follows an option; throws when there is none.
using OptionValue = std::function<std::string_view()>;
// Takes an option that the common reading does not know, and answers whether it knew it.
using OtherOption =
    std::function<bool(std::string_view option, const OptionValue& value, DriverOptions& options)>;

// Reads a tool's command line: `--data DIR` and `--seed N` go into the driver's options, and
// `other` takes the rest. Throws a FatalError that ends with `usage` for a line it cannot read, and
// for one that names no data folder.
DriverOptions ReadDriverArguments(int argc, const char* const* argv, std::string_view usage,
                                  const OtherOption& other);

}  // namespace featherfield
