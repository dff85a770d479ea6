#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/csv_reader.h"

namespace featherfield {

class Resources;

// One row of a game table, read by column rules. A cell that breaks its rule throws FatalError,
// naming the file, the row and the column.
class TableRow {
 public:
  TableRow(std::string file, CsvRow row) : file_(std::move(file)), row_(std::move(row)) {}

  // Null when the row has no such column.
  const CsvCell* Find(std::string_view column) const;

  std::int64_t Integer(std::string_view column) const;
  int Int32(std::string_view column) const;
  float Float(std::string_view column) const;
  // A number cell gives its digits.
  std::string Text(std::string_view column) const;
  // The text split at every "/".
  std::vector<std::string> Pieces(std::string_view column) const;
  // One integer, or several joined by "/".
  std::vector<std::int64_t> Integers(std::string_view column) const;
  std::optional<std::vector<std::int64_t>> TryIntegers(std::string_view column) const;

  // The member that the cell names, or numbers. `names` are the members' names by value.
  template <typename Enum>
  Enum Member(std::string_view column, std::span<const std::string_view> names) const {
    return static_cast<Enum>(MemberValue(column, names));
  }

  // For a rule of the table's own.
  [[noreturn]] void Fail(std::string_view column, std::string_view problem) const;

 private:
  const CsvCell& Cell(std::string_view column) const;
  int MemberValue(std::string_view column, std::span<const std::string_view> names) const;

  std::string file_;
  CsvRow row_;
};

// Reads resources/tables/NAME.csv, which must have at least `leastRows` rows.
std::vector<TableRow> ReadTable(const Resources& resources, std::string_view name,
                                int leastRows = 1);

}  // namespace featherfield
