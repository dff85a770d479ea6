/*
 * Runs the openssl command to make a certificate authority and the server certificates signed by
 * it, all within one temporary folder. The constructor writes the configuration, then the
 * authority's key and certificate; Issue builds on all three, so they must keep their names and
 * stay in that folder.
 */
#include "support/test_authority.h"

#include <cstdlib>
#include <stdexcept>

namespace featherfield {
namespace {

// Its own configuration, so that the system's cannot add extensions.
constexpr std::string_view kConfiguration = R"([req]
distinguished_name = subject
[subject]
[authority]
basicConstraints = critical, CA:true
keyUsage = critical, keyCertSign
subjectKeyIdentifier = hash
[server]
basicConstraints = CA:false
keyUsage = critical, digitalSignature
extendedKeyUsage = serverAuth
)";

// A new P-256 key without a passphrase, and its certificate for two days, which is quick to make.
void MakeCertificate(const TempFolder& folder, const std::string& arguments) {
  // Changing into the folder first lets all later file names be relative. The folder and the names
  // stand in single quotes for the shell, so they must not contain one.
  const std::string command = "cd '" + folder.Path().string() +
                              "' && openssl req -config openssl.cnf -x509 -newkey ec -pkeyopt "
                              "ec_paramgen_curve:prime256v1 -noenc -days 2 " +
                              arguments + " >openssl.log 2>&1";
  if (std::system(command.c_str()) != 0) {
    throw std::runtime_error("openssl could not make a certificate: " + folder.Read("openssl.log"));
  }
}

}  // namespace

TestAuthority::TestAuthority(std::string_view name) {
  folder_.Write("openssl.cnf", kConfiguration);
  MakeCertificate(folder_, "-extensions authority -subj '/CN=" + std::string(name) +
                               "' -keyout authority.key -out authority.pem");
}

ServerCertificate TestAuthority::Issue(std::string_view names) {
  // Counting up gives each certificate its own pair of files, server1.pem and server1.key first,
  // so issuing another leaves the paths handed out earlier as they were.
  const std::string server = "server" + std::to_string(++issued_);
  MakeCertificate(folder_,
                  "-CA authority.pem -CAkey authority.key -extensions server -subj "
                  "'/CN=Featherfield test server' -addext 'subjectAltName=" +
                      std::string(names) + "' -keyout " + server + ".key -out " + server + ".pem");
  return {folder_ / (server + ".pem"), folder_ / (server + ".key")};
}

}  // namespace featherfield
