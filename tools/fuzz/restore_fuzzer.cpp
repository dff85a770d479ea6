#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_checks.h"
#include "support/temp_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace featherfield;
  // One game for the whole run: starting it takes far longer than a restore.
  static const TempFolder folder;
  static RestoreCheck check(folder.Path());
  check({reinterpret_cast<const char*>(data), size});
  return 0;
}
