/*
 * Holds the CSV reader to rules that are worked out here a second time, without its code.
 * CheckCsvReader reads the input twice: whole, as a table whose rows must fit the lines counted by
 * LineCount, and then its first 64 bytes as a single cell, whose type must agree with WholeNumber.
 * Any breach is thrown as CheckFailed.
 */
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/tables/csv_reader.h"
#include "fuzz/fuzz_checks.h"

namespace featherfield {
namespace {

void Expect(bool holds, const std::string& what) {
  if (!holds) throw CheckFailed(what);
}

// Blanks, an optional sign, digits, blanks: the one text that reads as a whole number.
std::optional<std::int64_t> WholeNumber(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  const bool negative = text.starts_with('-');
  // from_chars takes a minus but no plus, so the sign is cut off here and only a minus is put
  // back.
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  // A second sign or a blank between digits ends here: "+-7" and "1 2" are no whole numbers.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return {};
  const std::string digits = (negative ? "-" : "") + std::string(text);
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // Digits alone are not enough: 9223372036854775808 is one past the largest int64 and gives
  // nothing.
  if (error != std::errc() || end != digits.data() + digits.size()) return {};
  return number;
}

std::size_t LineCount(std::string_view text) {
  std::size_t lines = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    ++lines;
    // Two different break characters in a row are one break, two equal ones are two: "a\r\nb" has
    // 2 lines, "a\n\nb" has 3.
    if (i + 1 < text.size() && text[i + 1] != text[i] &&
        (text[i + 1] == '\r' || text[i + 1] == '\n')) {
      ++i;
    }
  }
  return lines;
}

}  // namespace

void CheckCsvReader(std::string_view text) {
  const std::vector<CsvRow> rows = CSVReader::Read(text);
  const std::size_t lines = LineCount(text);
  // The first two lines never give a row. Five lines allow three rows at most, and one or two
  // lines allow none.
  Expect(rows.size() + 2 <= std::max<std::size_t>(lines, 2), "more rows than lines");

  int previousLine = 2;
  for (const CsvRow& row : rows) {
    Expect(row.line > previousLine && row.line <= static_cast<int>(lines), "a row out of order");
    previousLine = row.line;
    Expect(!row.cells.empty(), "a row without cells");
    for (const auto& [column, cell] : row.cells) {
      if (const float* real = std::get_if<float>(&cell)) {
        Expect(std::isfinite(*real), "a cell that is not a finite number: " + column);
      }
    }
  }

  // A cell decides its own type, and only whole-number text is a whole number.
  const std::string cell(text.substr(0, 64));
  const CsvCell read = CSVReader::ReadCell(cell);
  const std::optional<std::int64_t> whole = WholeNumber(cell);
  const std::int64_t* number = std::get_if<std::int64_t>(&read);
  Expect(whole.has_value() == (number != nullptr), "whole numbers told wrongly: " + cell);
  // number can be followed here: the check above has thrown unless both sides found a whole number
  // or neither did.
  Expect(!whole || *whole == *number, "a whole number read wrongly: " + cell);
  if (const std::string* kept = std::get_if<std::string>(&read)) {
    Expect(*kept == cell, "a text cell changed: " + cell);
  }
}

}  // namespace featherfield
