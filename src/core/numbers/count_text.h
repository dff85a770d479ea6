#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/services/language.h"

namespace featherfield {

// Numbers as the player reads them. None of them depends on the process's locale.

// The two highest digit groups with their units: "1M 234K", "1억2345만". Never rounds up, and
// anything below 1 is "0". With `lineBreak` the groups of three stand on two lines.
std::string Translate_Count(std::int64_t count, bool lineBreak, Language language);

// Every digit, grouped by thousands as the language groups them: "1,234,567", "1.234.567" in
// German, "1 234 567" with no-break spaces in French and Russian.
std::string WithThousands(std::int64_t count, Language language);

// As few digits as tell the value apart: "2.5", "30". German, French, Spanish, Italian, Russian
// and Turkish write a decimal comma: "2,5".
std::string ShortestText(float value, Language language);

// "2.5", "30.0"; "30,0" where the language writes a decimal comma.
std::string OneDecimalText(float value, Language language);

// A figure as a share in hundredths: "5%", "5 %" in French and German, "%5" in Turkish.
std::string PercentText(std::string_view figure, Language language);

// "04:05".
std::string MinutesAndSeconds(int seconds);

}  // namespace featherfield
