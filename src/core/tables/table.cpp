/*
 * Reads a game table into rows and converts their cells on demand. ReadTable builds the file name
 * and checks the row count; the cells are checked only when a column is asked for. The typed
 * readers reach a cell through Cell, which throws when the column is absent, while Find and
 * TryIntegers let a caller probe without that. Broken rules end in Fail, so the errors share one
 * form.
 */
#include "core/tables/table.h"

#include <algorithm>
#include <utility>

#include "core/numbers/count_text.h"
#include "platform/base/log.h"
#include "platform/services/resources.h"

namespace featherfield {

const CsvCell* TableRow::Find(std::string_view column) const {
  const auto found = row_.cells.find(column);
  return found == row_.cells.end() ? nullptr : &found->second;
}

const CsvCell& TableRow::Cell(std::string_view column) const {
  const CsvCell* cell = Find(column);
  if (!cell) Fail(column, "is missing");
  return *cell;
}

std::int64_t TableRow::Integer(std::string_view column) const {
  // The cell must already hold a whole number: a fraction or a text is refused, not converted.
  const auto* value = std::get_if<std::int64_t>(&Cell(column));
  if (!value) Fail(column, "must be a whole number");
  return *value;
}

int TableRow::Int32(std::string_view column) const {
  const std::int64_t value = Integer(column);
  // Checked before the cast, which would otherwise quietly change a value such as 3000000000.
  if (!std::in_range<int>(value)) Fail(column, "must fit in 32 bits");
  return static_cast<int>(value);
}

float TableRow::Float(std::string_view column) const {
  // A whole-number cell is refused too, so the table has to write 2.0 where a fraction is wanted,
  // not 2.
  const auto* value = std::get_if<float>(&Cell(column));
  if (!value) Fail(column, "must be a number with a decimal point");
  return *value;
}

std::string TableRow::Text(std::string_view column) const {
  const CsvCell& cell = Cell(column);
  if (const auto* whole = std::get_if<std::int64_t>(&cell)) return std::to_string(*whole);
  // A fraction as the table writes it, with a point.
  if (const auto* real = std::get_if<float>(&cell)) return ShortestText(*real, Language::kEnglish);
  return std::get<std::string>(cell);
}

std::vector<std::string> TableRow::Pieces(std::string_view column) const {
  // Starting with one empty piece means the result is never empty: "" gives one empty piece, and
  // "a//b" gives "a", "" and "b".
  std::vector<std::string> pieces(1);
  for (const char c : Text(column)) {
    if (c == '/') {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

std::optional<std::vector<std::int64_t>> TableRow::TryIntegers(std::string_view column) const {
  const CsvCell* cell = Find(column);
  // A missing column and a fraction both answer nullopt here, before Pieces could throw or turn
  // the fraction into text.
  if (!cell || std::holds_alternative<float>(*cell)) return std::nullopt;
  std::vector<std::int64_t> values;
  for (std::string& piece : Pieces(column)) {
    const CsvCell value = CSVReader::ReadCell(std::move(piece));
    // One bad piece spoils the whole list: "3/5" gives 3 and 5, but "3/x" gives nothing at all.
    if (!std::holds_alternative<std::int64_t>(value)) return std::nullopt;
    values.push_back(std::get<std::int64_t>(value));
  }
  return values;
}

std::vector<std::int64_t> TableRow::Integers(std::string_view column) const {
  std::optional<std::vector<std::int64_t>> values = TryIntegers(column);
  if (!values) Fail(column, "must be whole numbers joined by \"/\"");
  return *std::move(values);
}

int TableRow::MemberValue(std::string_view column, std::span<const std::string_view> names) const {
  const auto* number = std::get_if<std::int64_t>(&Cell(column));
  // A number stands for itself and a text for its place in the names. A text that is not found
  // gives the number of names, which the range check below turns away: with 3 names, an unknown
  // word gives 3.
  const std::int64_t value =
      number ? *number : std::ranges::find(names, Text(column)) - names.begin();
  if (value < 0 || value >= std::ssize(names)) {
    Fail(column, "holds \"" + Text(column) + "\", which is not one of its choices");
  }
  return static_cast<int>(value);
}

void TableRow::Fail(std::string_view column, std::string_view problem) const {
  throw FatalError(file_ + ", row " + std::to_string(row_.line) + ", column \"" +
                   std::string(column) + "\" " + std::string(problem));
}

std::vector<TableRow> ReadTable(const Resources& resources, std::string_view name, int leastRows) {
  const std::string file = "tables/" + std::string(name) + ".csv";
  std::vector<TableRow> rows;
  for (CsvRow& row : CSVReader::Read(resources.ReadText(file))) {
    // Each row keeps its own copy of the file name, so that Fail can still name the file once this
    // function has returned.
    rows.emplace_back(file, std::move(row));
  }
  if (std::ssize(rows) < leastRows) {
    throw FatalError(file + " has " + std::to_string(rows.size()) + " rows and needs " +
                     std::to_string(leastRows));
  }
  return rows;
}

}  // namespace featherfield
