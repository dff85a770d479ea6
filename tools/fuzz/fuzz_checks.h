#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/base/json.h"
#include "playtest/driver.h"

// What each fuzzer asks of an input, beyond running clean under the sanitizers. The fuzzers feed
// them made-up inputs; the tests replay the inputs kept in cases/, one folder for each.

namespace featherfield {

// A breach. It ends a fuzzing run as a crash would, and fails a test.
class CheckFailed : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Any text as a table.
void CheckCsvReader(std::string_view text);

// The first bytes choose a box and a style, the rest is the markup to lay out in it.
void CheckRichText(std::string_view input);

// Restores a mid-game player's save from a cloud copy. The input is JSON: an object puts each of
// its values at its path in a copy that this player has just backed up ("" is the whole copy), and
// any other value is the whole copy. A copy that is refused must change nothing; one that is taken
// must be taken whole.
class RestoreCheck {
 public:
  // Plays in that folder, which must exist.
  explicit RestoreCheck(const std::filesystem::path& dataFolder);

  void operator()(std::string_view input);

 private:
  Driver driver_;
  Json copy_;
};

}  // namespace featherfield
