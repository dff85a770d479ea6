#pragma once

#include <cstdint>
#include <string>

#include "platform/services/language.h"

namespace featherfield {

// Numbers as the player reads them. None of them depends on the process's locale.

// The two highest digit groups with their units: "1M 234K", "1억2345만". Never rounds up, and
// anything below 1 is "0". With `lineBreak` the groups of three stand on two lines.
std::string Translate_Count(std::int64_t count, bool lineBreak, Language language);

// "1,234,567".
std::string WithThousands(std::int64_t count);

// As few digits as tell the value apart: "2.5", "30".
std::string ShortestText(float value);

// "2.5", "30.0".
std::string OneDecimalText(float value);

// "04:05".
std::string MinutesAndSeconds(int seconds);

}  // namespace featherfield
