#pragma once

#include "backends/sqlite/database.h"
#include "platform/services/save_file.h"

namespace featherfield {

// The one table of a save: `save(key, type, value)`. The type is int, long, bool, string, float,
// vec2 or color. The last three are stored as their floats' bytes, since SQLite's own reals have
// no NaN.
class SaveTable {
 public:
  static void Create(sqlite::Database& database);

  explicit SaveTable(sqlite::Database& database);

  // Leaves out rows of an unknown type and rows whose value does not fit their type.
  StringMap<SaveValue> ReadAll();
  // One transaction.
  void Apply(const SaveChanges& changes);

 private:
  sqlite::Database& database_;
  sqlite::Statement write_;
  sqlite::Statement remove_;
};

}  // namespace featherfield
