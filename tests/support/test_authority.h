#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "support/temp_folder.h"

namespace featherfield {

// What a server needs for TLS: its certificate and private key, in PEM files.
struct ServerCertificate {
  std::filesystem::path certificate;
  std::filesystem::path key;
};

// A certificate authority of its own, made with the openssl command in a folder that goes with it.
// Throws std::runtime_error, with openssl's words, when the command fails.
class TestAuthority {
 public:
  explicit TestAuthority(std::string_view name = "Featherfield test authority");

  // The file to trust it by.
  std::filesystem::path Certificate() const { return folder_ / "authority.pem"; }
  // For the names in the form of a subjectAltName: "IP:127.0.0.1", "DNS:doves.example.org".
  ServerCertificate Issue(std::string_view names = "IP:127.0.0.1");

 private:
  TempFolder folder_;
  int issued_ = 0;
};

}  // namespace featherfield
