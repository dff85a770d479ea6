/*
 * Runs the fuzzers' checks over their stored inputs as ordinary tests, where an input passes if
 * its check throws nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "backends/desktop/files.h"
#include "fuzz/fuzz_checks.h"
#include "support/temp_folder.h"

namespace featherfield {
namespace {

// What a fuzzer started from, and every input that once found a fault, oldest name first.
std::vector<std::filesystem::path> CasesOf(const char* fuzzer) {
  std::vector<std::filesystem::path> cases;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(FUZZ_CASES) / fuzzer)) {
    cases.push_back(entry.path());
  }
  // A directory is listed in no fixed order; sorting makes each run the same.
  std::ranges::sort(cases);
  return cases;
}

template <typename Check>
void Replay(const char* fuzzer, Check&& check) {
  const std::vector<std::filesystem::path> cases = CasesOf(fuzzer);
  // An empty folder would otherwise pass without testing anything.
  ASSERT_FALSE(cases.empty());
  for (const std::filesystem::path& path : cases) {
    SCOPED_TRACE(path.filename().string());
    EXPECT_NO_THROW(check(ReadFile(path)));
  }
}

TEST(FuzzCasesTest, CsvReader) { Replay("csv", CheckCsvReader); }

TEST(FuzzCasesTest, RichText) { Replay("rich_text", CheckRichText); }

TEST(FuzzCasesTest, CloudRestore) {
  const TempFolder folder;
  // One check serves all the cases, as Replay takes it by reference. The folder is declared first
  // so that it outlives it.
  RestoreCheck check(folder.Path());
  Replay("restore", check);
}

}  // namespace
}  // namespace featherfield
