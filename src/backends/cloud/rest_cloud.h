#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <stop_token>
#include <string>
#include <thread>

#include "backends/cloud/cloud_backend.h"

namespace featherfield {

// A Firebase Realtime Database, over its REST protocol. Reads run side by side; whatever follows an
// update waits for it. Destroying it fails the requests under way at once.
class RestCloud final : public CloudBackend {
 public:
  struct Options {
    std::string url;
    std::string token{};  // Sent with every request, and never part of an error.
    // A PEM file of the certificate authorities to trust instead of the system's, or empty.
    std::filesystem::path authorities{};
    // From the moment a request is sent. When an update runs out of it, those queued behind it fail
    // with it, so that they do not pile up behind a silent server.
    std::chrono::milliseconds timeout = std::chrono::seconds(15);
  };

  // Throws FatalError unless the address is https, or http to this machine. Authorities that are
  // not a file fail every request over https, with CloudAnswer::Fault::kAuthorities.
  explicit RestCloud(Options options);
  ~RestCloud() override;

  bool NeedsNetwork() const override { return true; }

 private:
  class Library;
  class Transfer;

  void OnQueued() override;
  void Serve(const std::stop_token& stop);

  const Options options_;
  const std::unique_ptr<Library> library_;
  std::jthread thread_;
};

}  // namespace featherfield
