#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/base/json.h"
#include "support/loopback_cloud.h"
#include "support/peer_cloud.h"
#include "support/test_authority.h"

namespace featherfield {

// The kinds of database server that the game's REST client is tried against.
enum class RestServerKind {
  kLoopback,        // Our own stand-in.
  kSecureLoopback,  // The same over https, with a certificate from an authority of its own.
  kPeer,            // One of another make.
};

// "Loopback", "SecureLoopback", "Peer": for the names of parameterised tests.
std::string NameOf(RestServerKind kind);
inline void PrintTo(RestServerKind kind, std::ostream* out) { *out << NameOf(kind); }

// Why that kind cannot run here, or nothing.
std::optional<std::string> Unavailable(RestServerKind kind);
// Where FEATHERFIELD_REQUIRE_PEER=1, as in the checks, a server that cannot run fails the test
// instead of skipping it.
bool EveryServerRequired();

// A server of either kind on this machine, for as long as it lives.
class RestServer {
 public:
  explicit RestServer(RestServerKind kind);

  std::string Url() const;
  // The authorities file that the game is to trust for it, or nothing.
  std::optional<std::filesystem::path> Authorities() const;
  // What the server holds at that path, null for nothing, read past the game. Throws
  // std::runtime_error when it does not answer with JSON.
  Json Get(std::string_view path) const;

 private:
  std::optional<TestAuthority> authority_;
  std::optional<LoopbackCloud> loopback_;
  std::optional<PeerCloud> peer_;
};

}  // namespace featherfield
