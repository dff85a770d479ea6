#include "backends/desktop/signals.h"

#include <csignal>
#include <initializer_list>

namespace featherfield {

void SurviveFailedWrites() {
  // A handler and not SIG_IGN, which the browser would inherit.
  struct sigaction action {};
  action.sa_handler = [](int) {};
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGXFSZ, SIGPIPE}) sigaction(signal, &action, nullptr);
}

}  // namespace featherfield
