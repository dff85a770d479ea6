/*
 * Answers the game's questions about the machine it runs on. The identity is read from the data
 * folder once, in the constructor, and kept; language and addresses are passed on to their own
 * helpers. Reachability is worked out afresh on each call from the system's list of interfaces.
 */
#include "backends/desktop/desktop_device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <memory>
#include <utility>

#include "backends/desktop/browser.h"
#include "backends/desktop/identity.h"
#include "backends/desktop/system_language.h"

namespace featherfield {
namespace {

bool LeadsToANetwork(const ifaddrs& interface) {
  const unsigned state = interface.ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK);
  // The loopback bit stays in the mask but not in the expected value, so one comparison demands
  // both up and running and turns the loopback away. An interface may come without an address,
  // hence the null test before the family is read.
  if (state != (IFF_UP | IFF_RUNNING) || !interface.ifa_addr) return false;
  if (interface.ifa_addr->sa_family != AF_INET6) return interface.ifa_addr->sa_family == AF_INET;
  // Every interface gives itself a link-local address, network or not.
  const auto* address = reinterpret_cast<const sockaddr_in6*>(interface.ifa_addr);
  return !IN6_IS_ADDR_LINKLOCAL(&address->sin6_addr);
}

}  // namespace

DesktopDevice::DesktopDevice(const std::filesystem::path& dataFolder,
                             std::function<void()> keepScreenAwake)
    : identity_(LoadIdentity(dataFolder)), keepScreenAwake_(std::move(keepScreenAwake)) {}

Language DesktopDevice::SystemLanguage() const { return LanguageFromEnvironment(); }

std::string DesktopDevice::AppVersion() const { return FEATHERFIELD_VERSION; }

bool DesktopDevice::IsNetworkReachable() const {
  if (alwaysReachable_) return true;
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  // Frees the whole list at either return below.
  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, freeifaddrs);
  for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
    if (LeadsToANetwork(*interface)) return true;
  }
  return false;
}

bool DesktopDevice::OpenAddress(std::string_view address) { return OpenInBrowser(address); }

}  // namespace featherfield
