#pragma once

#include <string>
#include <string_view>

#include "platform/services/language.h"

namespace featherfield {

class Device {
 public:
  virtual ~Device() = default;

  // Random, made on the first start and kept in the data folder.
  virtual std::string Identity() const = 0;
  virtual Language SystemLanguage() const = 0;
  virtual std::string AppVersion() const = 0;
  // The store that installed the game; empty for one built from source.
  virtual std::string InstallerName() const = 0;
  virtual bool IsNetworkReachable() const = 0;

  // Shows an https address in the player's browser. Anything else is refused with false.
  virtual bool OpenAddress(std::string_view address) = 0;
  // Keeps the screen from dimming and sleeping for the rest of the run.
  virtual void KeepScreenAwake() = 0;
};

}  // namespace featherfield
