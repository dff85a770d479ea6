#pragma once

#include "platform/base/color.h"

namespace featherfield {

// The tint of a switch's plate.
constexpr Color SwitchTint(bool isOn) { return isOn ? kWhite : Color::Hex(0x5d5d5d); }

}  // namespace featherfield
