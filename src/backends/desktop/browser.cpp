#include "backends/desktop/browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <string>
#include <system_error>
#include <thread>

#include "platform/base/log.h"

namespace featherfield {
namespace {

bool IsHttps(std::string_view address) {
  constexpr std::string_view kScheme = "https://";
  const auto isSpaceOrControl = [](unsigned char letter) { return letter <= ' ' || letter == 127; };
  return address.starts_with(kScheme) && address.size() > kScheme.size() &&
         address[kScheme.size()] != '/' && std::ranges::none_of(address, isSpaceOrControl);
}

}  // namespace

bool OpenInBrowser(std::string_view address) {
  if (!IsHttps(address)) return false;

  // In a process group of its own, the browser outlives a Ctrl+C meant for the game.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t noSignals;
  sigemptyset(&noSignals);
  posix_spawnattr_setsigmask(&attributes, &noSignals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);

  std::string program = "xdg-open";
  std::string argument(address);
  char* const arguments[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  const int error = posix_spawnp(&child, program.c_str(), nullptr, &attributes, arguments, environ);
  posix_spawnattr_destroy(&attributes);
  if (error != 0) {
    Log("Cannot start xdg-open for " + argument + ": " + std::generic_category().message(error));
    return false;
  }

  // xdg-open may run for as long as the browser does, so quitting must not wait for this.
  std::thread([child] {
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace featherfield
