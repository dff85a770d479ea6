#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/test_authority.h"

namespace featherfield {

// A database server on this machine that speaks the REST protocol, and can be made to misbehave.
// With a certificate it speaks it over TLS.
class LoopbackCloud {
 public:
  struct Manner {
    std::chrono::milliseconds delay{0};
    bool silent = false;  // Holds each request, unanswered, until the manner changes.
    // With either of these the database is neither read nor written.
    std::optional<int> status{};
    std::optional<std::string> body{};
    std::optional<std::string> updateBody{};  // Answers an update, which writes nothing.
    bool wholeTree = false;                   // Answers an update with its node as it is after.
    bool halfAnswer = false;                  // A proper HTTP answer, with half of the JSON.
    bool hangUp = false;                      // The connection closes halfway through the answer.
  };

  explicit LoopbackCloud(const std::optional<ServerCertificate>& tls = std::nullopt);
  ~LoopbackCloud();

  std::string Url() const;  // https://127.0.0.1:PORT with TLS, and http:// without.
  void Behave(Manner manner);
  // Waits for that many. Each is the method and the target: "GET /System/Version.json".
  std::vector<std::string> Requests(std::size_t atLeast = 0);

 private:
  class Server;
  std::unique_ptr<Server> server_;
};

}  // namespace featherfield
