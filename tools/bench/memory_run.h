#pragma once

#include <string_view>

namespace featherfield {

inline constexpr std::string_view kMemoryRunArgument = "--memory-run";

// Visits every screen over the busiest field, then plays ten hours of game time, and writes what is
// resident in between as lines of "name value" on standard output. Answers the exit status.
int MemoryRun();

}  // namespace featherfield
