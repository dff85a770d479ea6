/*
 * Answers questions about the device from members that its owner sets: identity and version are
 * fixed at construction, while language and reachability can change during a run.
 */
#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/device.h"

namespace featherfield {

// A device whose circumstances are set from outside, and which opens no browser.
class ScriptedDevice final : public Device {
 public:
  ScriptedDevice(std::string identity, std::string version)
      : identity_(std::move(identity)), version_(std::move(version)) {}

  Language language = Language::kEnglish;
  // Atomic, so that it can be switched while another thread asks IsNetworkReachable.
  std::atomic<bool> reachable = true;
  std::vector<std::string> openedAddresses;

  std::string Identity() const override { return identity_; }
  Language SystemLanguage() const override { return language; }
  std::string AppVersion() const override { return version_; }
  std::string InstallerName() const override { return ""; }
  bool IsNetworkReachable() const override { return reachable; }

  bool OpenAddress(std::string_view address) override {
    // An address without the secure scheme in lower case is refused and leaves no trace in
    // openedAddresses.
    if (!address.starts_with("https://")) return false;
    openedAddresses.emplace_back(address);
    return true;
  }
  void KeepScreenAwake() override {}

 private:
  std::string identity_;
  std::string version_;
};

}  // namespace featherfield
