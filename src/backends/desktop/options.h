#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace featherfield {

// The game's command line.
struct Options {
  std::optional<std::filesystem::path> dataFolder;
  // Set by --help and --version: print this instead of starting the game.
  std::optional<std::string> answer;
};

// Takes main's arguments. Throws FatalError for an unknown or incomplete option.
Options ParseOptions(int argc, const char* const* argv);

}  // namespace featherfield
