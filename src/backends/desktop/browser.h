#pragma once

#include <string_view>

namespace featherfield {

// Hands an https address to xdg-open and does not wait for it. Answers false for any other address
// and when xdg-open cannot be started.
bool OpenInBrowser(std::string_view address);

}  // namespace featherfield
