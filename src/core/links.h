#pragma once

#include <string>
#include <string_view>

#include "platform/services/device.h"
#include "platform/services/services.h"
#include "platform/services/settings.h"

namespace featherfield {

// Opens the address that the setting "links.NAME" holds. Answers whether it could.
inline bool OpenLinkSetting(const Services& services, std::string_view name) {
  return services.device.OpenAddress(services.settings.Text("links." + std::string(name)));
}

}  // namespace featherfield
