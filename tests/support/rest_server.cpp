/*
 * Starts the one database server that the kind asks for, and hides from a test which one runs. The
 * constructor fills either the loopback or the peer, and an authority only for TLS; the other
 * methods of the class tell the cases apart by which of these is set.
 */
#include "support/rest_server.h"

#include <httplib.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "backends/cloud/json_text.h"

namespace featherfield {

std::string NameOf(RestServerKind kind) {
  switch (kind) {
    case RestServerKind::kLoopback: return "Loopback";
    case RestServerKind::kSecureLoopback: return "SecureLoopback";
    case RestServerKind::kPeer: return "Peer";
  }
  return "Unknown";
}

std::optional<std::string> Unavailable(RestServerKind kind) {
  return kind == RestServerKind::kPeer ? PeerCloud::Missing() : std::nullopt;
}

bool EveryServerRequired() {
  const char* required = std::getenv("FEATHERFIELD_REQUIRE_PEER");
  // Unset, empty and other values, such as "true", count as no.
  return required && std::string_view(required) == "1";
}

RestServer::RestServer(RestServerKind kind) {
  switch (kind) {
    case RestServerKind::kLoopback: loopback_.emplace(); break;
    case RestServerKind::kSecureLoopback:
      // The authority stays in its member because Authorities and Get need its certificate later.
      loopback_.emplace(authority_.emplace().Issue("IP:127.0.0.1"));
      break;
    case RestServerKind::kPeer: peer_.emplace(); break;
  }
}

std::string RestServer::Url() const { return loopback_ ? loopback_->Url() : peer_->Url(); }

std::optional<std::filesystem::path> RestServer::Authorities() const {
  if (!authority_) return std::nullopt;
  return authority_->Certificate();
}

Json RestServer::Get(std::string_view path) const {
  httplib::Client client(Url());
  if (authority_) client.set_ca_cert_path(authority_->Certificate().string());
  const httplib::Result answer = client.Get("/" + std::string(path) + ".json");
  // A failed connection gives no answer at all, so that is tested before the status is read.
  if (!answer || answer->status != 200) {
    throw std::runtime_error("The server did not answer a read of " + std::string(path));
  }
  std::optional<Json> value = ParseJson(answer->body);
  if (!value) {
    throw std::runtime_error("The server answered a read of " + std::string(path) + " with " +
                             answer->body);
  }
  return std::move(*value);
}

}  // namespace featherfield
