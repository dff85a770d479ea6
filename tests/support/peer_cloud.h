#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "support/temp_folder.h"

namespace featherfield {

// A database server of another make, run by node on a port of this machine that it picks itself.
// `tools/install-packages check` installs it, and FEATHERFIELD_PEER_SERVER may name another copy
// of its script. Its quirks: an update is answered with the whole tree below the address, `auth` is
// ignored, and %-escapes in the address are taken literally.
class PeerCloud {
 public:
  // Why it cannot be started here, or nothing.
  static std::optional<std::string> Missing();

  // Holds the version that the game asks for first. Returns once it accepts connections. Throws
  // std::runtime_error, with what it printed, when it ends or is still not listening after a while.
  PeerCloud();
  PeerCloud(const PeerCloud&) = delete;
  PeerCloud& operator=(const PeerCloud&) = delete;
  // Kills it and waits for it. It is also killed when the thread that started it ends, so that a
  // test that crashes leaves none behind.
  ~PeerCloud();

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  void Stop();
  std::string Printed() const;

  TempFolder folder_;
  pid_t process_ = -1;
  int port_ = 0;
};

}  // namespace featherfield
