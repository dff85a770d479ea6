/*
 * Runs the game inside a try block and logs a failure before showing it, so the log has the line
 * even if `show` fails.
 */
#include "backends/desktop/reported_failures.h"

#include <cstdlib>
#include <exception>

#include "platform/base/log.h"

namespace featherfield {

int ReportFailures(const std::function<int()>& play,
                   const std::function<void(const std::string& line)>& show) {
  std::string line;
  // Only what derives from std::exception, or is a FatalError, is caught here.
  try {
    return play();
  } catch (const FatalError& error) {
    line = error.what();
  } catch (const std::exception& error) {
    line = std::string("Featherfield stopped on an unexpected error: ") + error.what();
  }
  Log(line);
  show(line);
  return EXIT_FAILURE;
}

}  // namespace featherfield
