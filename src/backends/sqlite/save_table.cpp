/*
 * Turns rows of the save table into SaveValue variants and back. A single list of type names and
 * decoders, kept in the order of the variant's alternatives, serves both directions: a write finds
 * the name by the value's index, a read finds the decoder by the name. The two writing statements
 * are prepared once and bound again for each change, while a read prepares its own.
 */
#include "backends/sqlite/save_table.h"

#include <array>
#include <bit>
#include <concepts>
#include <cstring>

#include "platform/base/log.h"

namespace featherfield {
namespace {

using Kind = sqlite::Statement::Kind;

static_assert(std::endian::native == std::endian::little, "Saves hold little-endian floats");

template <typename T>
std::optional<SaveValue> Decode(const sqlite::Statement& row, int column) {
  if constexpr (std::integral<T>) {
    if (row.KindOf(column) != Kind::kInteger) return std::nullopt;
    const std::int64_t number = row.Integer(column);
    // The round trip through T refuses numbers that T cannot hold. For int, 2147483648 comes back
    // as -2147483648; for bool, 2 comes back as 1.
    if (static_cast<std::int64_t>(static_cast<T>(number)) != number) return std::nullopt;
    return static_cast<T>(number);
  } else if constexpr (std::same_as<T, std::string>) {
    if (row.KindOf(column) != Kind::kText) return std::nullopt;
    return std::string(row.Text(column));
  } else {
    if (row.KindOf(column) != Kind::kBytes || row.Bytes(column).size() != sizeof(T)) {
      return std::nullopt;
    }
    // Copied rather than cast, since a blob's bytes need not be aligned for T. The size check
    // above makes the lengths equal.
    T value;
    std::memcpy(&value, row.Bytes(column).data(), sizeof(T));
    return value;
  }
}

template <typename T>
void Encode(sqlite::Statement& write, int parameter, const T& value) {
  if constexpr (std::integral<T> || std::same_as<T, std::string>) {
    write.Bind(parameter, value);
  } else {
    write.Bind(parameter, std::as_bytes(std::span(&value, 1)));
  }
}

struct StoredType {
  std::string_view name;
  std::optional<SaveValue> (*decode)(const sqlite::Statement&, int);
};

// In the order of SaveValue's alternatives.
constexpr auto kTypes = std::to_array<StoredType>({
    {"int", Decode<int>},
    {"long", Decode<std::int64_t>},
    {"float", Decode<float>},
    {"bool", Decode<bool>},
    {"string", Decode<std::string>},
    {"vec2", Decode<Vec2>},
    {"color", Decode<Color>},
});
// Checks the count only. Two entries swapped would still compile, and Apply would then store
// values under the wrong type name.
static_assert(kTypes.size() == std::variant_size_v<SaveValue>);

}  // namespace

void SaveTable::Create(sqlite::Database& database) {
  database.Execute(
      "CREATE TABLE save(key TEXT PRIMARY KEY, type TEXT NOT NULL, value) WITHOUT ROWID");
}

SaveTable::SaveTable(sqlite::Database& database)
    : database_(database),
      write_(database.Prepare("REPLACE INTO save(key, type, value) VALUES(?, ?, ?)")),
      remove_(database.Prepare("DELETE FROM save WHERE key = ?")) {}

StringMap<SaveValue> SaveTable::ReadAll() {
  StringMap<SaveValue> values;
  sqlite::Statement row = database_.Prepare("SELECT key, type, value FROM save");
  while (row.Step()) {
    const std::string key(row.Text(0));
    const auto type = std::ranges::find(kTypes, row.Text(1), &StoredType::name);
    // An unknown type name and a value its decoder refuses both end up as nullopt, so one bad row
    // does not stop the others from loading.
    if (auto value = type == kTypes.end() ? std::nullopt : type->decode(row, 2)) {
      values.emplace(key, std::move(*value));
    } else {
      Log("The saved value \"" + key + "\" cannot be read and is left out.");
    }
  }
  return values;
}

void SaveTable::Apply(const SaveChanges& changes) {
  sqlite::Transaction transaction(database_);
  // Inside the transaction, so that the wipe and the values that replace it are committed
  // together.
  if (changes.wipeFirst) database_.Execute("DELETE FROM save");
  for (const auto& [key, value] : changes.changes) {
    if (value) {
      // Binds the value itself as the third parameter; the next line adds the key and the type
      // name and runs the statement. A change without a value deletes its key instead.
      std::visit([this](const auto& held) { Encode(write_, 3, held); }, *value);
      write_.Bind(1, key).Bind(2, kTypes[value->index()].name).Run();
    } else {
      remove_.Bind(1, key).Run();
    }
  }
  transaction.Commit();
}

}  // namespace featherfield
