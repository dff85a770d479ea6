#include "backends/cloud/embedded_cloud.h"

#include <stdexcept>
#include <utility>

#include "backends/cloud/json_text.h"

namespace featherfield {
namespace {

// One row for each value that is not an object, under its path with a slash in front and behind.
// A subtree is then one range of rows: from "/a/" up to "/a0", since '0' follows '/'.
constexpr char kSchema[] = R"(
  PRAGMA busy_timeout = 2000;
  BEGIN IMMEDIATE;
  CREATE TABLE IF NOT EXISTS leaves (path TEXT PRIMARY KEY, json TEXT NOT NULL) WITHOUT ROWID;
  INSERT INTO leaves SELECT '/System/Version/', '"0.0.0"' WHERE NOT EXISTS (SELECT 1 FROM leaves);
  COMMIT;
)";

std::string RowPath(const std::string& path) { return path.empty() ? "/" : "/" + path + "/"; }
std::string EndOfSubtree(std::string rowPath) {
  rowPath.back() = '0';
  return rowPath;
}

Json ReadSubtree(sqlite::Database& database, const std::string& top) {
  const std::string end = EndOfSubtree(top);
  auto rows = database.Prepare("SELECT path, json FROM leaves WHERE path >= ?1 AND path < ?2");
  rows.Bind(1, top).Bind(2, end);
  Json tree;
  while (rows.Step()) {
    std::optional<Json> leaf = ParseJson(rows.Text(1));
    if (!leaf) throw std::runtime_error("damaged value at " + std::string(rows.Text(0)));
    tree.Put(rows.Text(0).substr(top.size()), std::move(*leaf));
  }
  return tree;
}

class TreeWriter {
 public:
  explicit TreeWriter(sqlite::Database& database)
      : eraseRange_(database.Prepare("DELETE FROM leaves WHERE path >= ?1 AND path < ?2")),
        erase_(database.Prepare("DELETE FROM leaves WHERE path = ?1")),
        insert_(database.Prepare("INSERT INTO leaves VALUES (?1, ?2)")) {}

  void Replace(const std::string& path, const Json& value) {
    eraseRange_.Bind(1, path).Bind(2, EndOfSubtree(path)).Run();
    if (!Insert(path, value)) return;
    // A plain value on the way there has become an object.
    for (std::size_t slash = 0; slash + 1 < path.size(); slash = path.find('/', slash + 1)) {
      erase_.Bind(1, std::string_view(path).substr(0, slash + 1)).Run();
    }
  }

 private:
  // Answers whether there was anything to store.
  bool Insert(const std::string& path, const Json& value) {
    if (const Json::Members* members = value.AsObject()) {
      bool any = false;
      for (const auto& [key, member] : *members) any |= Insert(path + key + "/", member);
      return any;
    }
    if (!value.IsNull()) insert_.Bind(1, path).Bind(2, JsonText(value)).Run();
    return !value.IsNull();
  }

  sqlite::Statement eraseRange_;
  sqlite::Statement erase_;
  sqlite::Statement insert_;
};

void Write(sqlite::Database& database, const std::string& top, const CloudChanges& changes) {
  sqlite::Transaction transaction(database);
  TreeWriter writer(database);
  for (const auto& [path, value] : changes) writer.Replace(top + path + "/", value);
  transaction.Commit();
}

}  // namespace

EmbeddedCloud::EmbeddedCloud(std::filesystem::path file)
    : file_(std::move(file)), thread_([this](const std::stop_token& stop) {
        // What is queued when the game quits is still written: it takes milliseconds.
        while (WaitForRequest(stop)) {
          const Request request = TakeRequest().value();
          Finish(request, Serve(request));
        }
      }) {}

CloudAnswer EmbeddedCloud::Serve(const Request& request) try {
  if (!database_) {
    database_ = std::make_unique<sqlite::Database>(file_, sqlite::Database::Mode::kCreate);
    database_->Execute(kSchema);
  }
  CloudAnswer answer;
  const std::string top = RowPath(request.path);
  if (request.kind == Request::Kind::kRead) answer.value = ReadSubtree(*database_, top);
  if (request.kind == Request::Kind::kUpdate) Write(*database_, top, request.changes);
  return answer;
} catch (const std::runtime_error& error) {
  database_.reset();
  return {file_.filename().string() + ": " + error.what(), {}};
}

}  // namespace featherfield
