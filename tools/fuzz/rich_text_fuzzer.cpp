/*
 * Hands each input to CheckRichText and lets its exceptions through.
 */
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  featherfield::CheckRichText({reinterpret_cast<const char*>(data), size});
  return 0;
}
