#pragma once

#include <string>

namespace featherfield {

// "04:59". Less than nothing shows as nothing.
std::string CoolDownText(int seconds);
// "39.9", and never "-0.0".
std::string TenthsText(float seconds);

}  // namespace featherfield
