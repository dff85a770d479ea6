#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/string_map.h"

namespace featherfield {

// A cell that reads as an integer is never a float: a float is written "5.0".
using CsvCell = std::variant<std::int64_t, float, std::string>;

struct CsvRow {
  int line = 0;  // Counted from 1, as an editor shows it.
  StringMap<CsvCell> cells;
};

namespace CSVReader {

// The first line names the columns and the second, which explains them, is skipped; so is every
// line whose first cell is empty. A comma between double quotes does not split. Cells lose their
// outer quotes and all their backslashes.
std::vector<CsvRow> Read(std::string_view text);

// The value of one cell's text. Blanks may stand around a number.
CsvCell ReadCell(std::string text);

}  // namespace CSVReader
}  // namespace featherfield
