/*
 * Splits a table's text into lines, the lines into cells, and gives each cell the narrowest type
 * that fits: integer, then float, then text. Lines and raw cells are views into the caller's text,
 * and only the finished rows own their strings. Nothing is reported as an error here: a cell that
 * does not parse as a number simply stays text.
 */
#include "core/tables/csv_reader.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace featherfield::CSVReader {
namespace {

constexpr std::size_t kFirstRowLine = 2;

// CR LF and LF CR each end one line; CR CR and LF LF end two.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (true) {
    const std::size_t end = text.find_first_of("\r\n");
    // The rest after the last break is a line too, even when empty, so there is at least one line
    // and Read may take lines[0].
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return lines;
    text.remove_prefix(end);
    text.remove_prefix(text.starts_with("\r\n") || text.starts_with("\n\r") ? 2 : 1);
  }
}

// A comma splits when an even number of quotes follows it on the line.
std::vector<std::string_view> SplitCells(std::string_view line) {
  std::vector<std::string_view> cells;
  // In a,"b,c" the first comma has two quotes ahead and splits; the second has one ahead and stays
  // in its cell.
  auto quotesAhead = std::ranges::count(line, '"');
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') --quotesAhead;
    if (line[i] != ',' || quotesAhead % 2 != 0) continue;
    cells.push_back(line.substr(start, i - start));
    start = i + 1;
  }
  // Even an empty line yields one empty cell, which lets Read test cells[0] unchecked.
  cells.push_back(line.substr(start));
  return cells;
}

std::string_view Trimmed(std::string_view text, std::string_view characters) {
  const std::size_t first = text.find_first_not_of(characters);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: "12a" is refused, and so is a value out of range for T.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

CsvCell ReadCell(std::string text) {
  std::string_view digits = Trimmed(text, " \t");
  // The sign is held apart because from_chars takes no leading plus, and so that the next test
  // sees the first digit.
  const std::string sign = digits.starts_with('-') ? "-" : "";
  if (digits.starts_with('-') || digits.starts_with('+')) digits.remove_prefix(1);
  // This also keeps "inf" and "nan" as words.
  if (digits.empty() || !(IsDigit(digits[0]) || digits[0] == '.')) return text;

  if (const auto whole = ParseWhole<std::int64_t>(sign + std::string(digits))) return *whole;

  const std::size_t fraction = std::min(digits.find_first_not_of("0123456789,"), digits.size());
  // Commas go only from the whole part: "1,234.5" becomes 1234.5, while "1.5,2" keeps its comma
  // and stays text. "1,234" has already failed as an integer and becomes the float 1234.
  std::string ungrouped(digits.substr(0, fraction));
  std::erase(ungrouped, ',');
  if (const auto real = ParseWhole<float>(sign + ungrouped.append(digits.substr(fraction)))) {
    return *real;
  }
  return text;
}

std::vector<CsvRow> Read(std::string_view text) {
  const std::vector<std::string_view> lines = SplitLines(text);
  const std::vector<std::string_view> columns = SplitCells(lines[0]);

  std::vector<CsvRow> rows;
  for (std::size_t line = kFirstRowLine; line < lines.size(); ++line) {
    const std::vector<std::string_view> cells = SplitCells(lines[line]);
    if (cells[0].empty()) continue;
    CsvRow& row = rows.emplace_back(CsvRow{static_cast<int>(line) + 1});
    // Cells beyond the last column are dropped, and a short line leaves its missing columns out of
    // the row.
    for (std::size_t i = 0; i < std::min(columns.size(), cells.size()); ++i) {
      std::string cell(Trimmed(cells[i], "\""));
      std::erase(cell, '\\');
      row.cells[std::string(columns[i])] = ReadCell(std::move(cell));
    }
  }
  return rows;
}

}  // namespace featherfield::CSVReader
