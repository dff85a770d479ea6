#pragma once

#include <string_view>

namespace featherfield {

// Whether the server's minimum version lets this app in. Servers rely on the rule as it is: 999.x.x
// refuses every app and 888.x.x accepts every one; otherwise no component may exceed the app's,
// except the second, which is never compared. What cannot be compared is refused.
bool VersionCompare(std::string_view serverVersion, std::string_view appVersion);

}  // namespace featherfield
