/*
 * Reads the command line from left to right into Options, where a repeated option overrides the
 * earlier one. Even after --help the rest is still checked, so a later unknown option throws.
 */
#include "backends/desktop/options.h"

#include <string_view>

#include "platform/base/log.h"

namespace featherfield {
namespace {

constexpr char kUsage[] = R"(Usage: featherfield [--data DIR]

  --data DIR   keep the save in DIR instead of $XDG_DATA_HOME/featherfield
               (usually ~/.local/share/featherfield)
  --help       show this text
  --version    show the version
)";

}  // namespace

Options ParseOptions(int argc, const char* const* argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "--help") {
      options.answer = kUsage;
    } else if (option == "--version") {
      options.answer = "Featherfield " FEATHERFIELD_VERSION "\n";
    } else if (option == "--data") {
      // Steps on to the folder's name. The test for the end comes first because argv[argc] is null
      // and must not be dereferenced.
      if (++i == argc || *argv[i] == '\0') throw FatalError("The option --data needs a folder");
      options.dataFolder = argv[i];
    } else {
      throw FatalError("Unknown option \"" + std::string(option) + "\" (try --help)");
    }
  }
  return options;
}

}  // namespace featherfield
