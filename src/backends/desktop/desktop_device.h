#pragma once

#include <filesystem>
#include <functional>

#include "platform/services/device.h"

namespace featherfield {

class DesktopDevice final : public Device {
 public:
  // Only the window system can keep the screen awake, so its owner says how.
  DesktopDevice(const std::filesystem::path& dataFolder, std::function<void()> keepScreenAwake);

  std::string Identity() const override { return identity_; }
  Language SystemLanguage() const override;
  std::string AppVersion() const override;
  std::string InstallerName() const override { return ""; }
  // Whether an interface other than the loopback is connected and has an address. Sends nothing.
  bool IsNetworkReachable() const override;
  // For a game whose cloud is on this machine, and which so needs no network.
  void CountAsReachable() { alwaysReachable_ = true; }

  bool OpenAddress(std::string_view address) override;
  void KeepScreenAwake() override { keepScreenAwake_(); }

 private:
  std::string identity_;
  std::function<void()> keepScreenAwake_;
  bool alwaysReachable_ = false;
};

}  // namespace featherfield
