#pragma once

#include <string_view>

namespace featherfield {

// Whether the server's minimum version lets this app in. Servers rely on these: 999.x.x refuses
// every app, 888.x.x accepts every one, and the second component is never compared. Otherwise the
// versions are compared in order, so that a newer app is never refused. What cannot be read is
// refused.
bool VersionCompare(std::string_view serverVersion, std::string_view appVersion);
// Integers joined by dots, as a minimum version must be.
bool IsVersionText(std::string_view text);

}  // namespace featherfield
