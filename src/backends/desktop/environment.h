#pragma once

#include <cstdlib>
#include <string_view>

namespace featherfield {

// Empty when the variable is not set.
inline std::string_view EnvironmentVariable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace featherfield
