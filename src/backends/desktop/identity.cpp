/*
 * Keeps one random identity per data folder: a well-formed stored one is returned, and otherwise a
 * new one is written before it is handed out.
 */
#include "backends/desktop/identity.h"

#include <random>
#include <system_error>

#include "backends/desktop/files.h"
#include "platform/base/log.h"

namespace featherfield {
namespace {

constexpr std::string_view kDigits = "0123456789abcdef";
constexpr std::size_t kLength = 32;

}  // namespace

std::string LoadIdentity(const std::filesystem::path& dataFolder) try {
  const std::filesystem::path path = dataFolder / "identity";
  if (std::filesystem::exists(path)) {
    std::string stored = ReadFile(path);
    // For a file of nothing but blanks the search gives npos, and npos + 1 is 0, so everything is
    // erased and the length test below fails.
    stored.erase(stored.find_last_not_of(" \r\n") + 1);
    if (stored.size() == kLength && stored.find_first_not_of(kDigits) == stored.npos) return stored;
    Log(path.string() + " is damaged; this device gets a new identity.");
  }
  // Sixteen divides the generator's range evenly, so the remainder favours no digit.
  std::random_device entropy;
  std::string identity;
  while (identity.size() < kLength) identity += kDigits[entropy() % kDigits.size()];
  WriteFileAtomically(path, identity + "\n");
  return identity;
} catch (const std::system_error& error) {
  throw FatalError(std::string("Cannot keep the device's identity: ") + error.what());
}

}  // namespace featherfield
