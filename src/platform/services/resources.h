#pragma once

#include <string>
#include <string_view>

#include "platform/base/string_map.h"

namespace featherfield {

// The files shipped with the game. Paths are relative to the resources folder.
class Resources {
 public:
  virtual ~Resources() = default;

  virtual bool Exists(std::string_view path) const = 0;
  // Both throw FatalError, naming the file, when it is missing or malformed.
  virtual std::string ReadText(std::string_view path) const = 0;
  virtual StringMap<std::string> ReadTerms(std::string_view path) const = 0;
};

}  // namespace featherfield
