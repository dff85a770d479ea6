/*
 * Prints with an explicit length, because a string_view need not end in a null.
 */
#include "platform/base/log.h"

#include <cstdio>

namespace featherfield {

void Log(std::string_view line) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace featherfield
