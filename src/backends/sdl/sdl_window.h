#pragma once

#include <filesystem>
#include <memory>

namespace featherfield {

struct RenderTarget;

// The game's one window: portrait, resizable, and as tall as suits the display.
class SdlWindow {
 public:
  // Throws FatalError when there is no display.
  SdlWindow(const char* title, const std::filesystem::path& iconFile);
  ~SdlWindow();

  RenderTarget& target() { return *target_; }
  void KeepScreenAwake();

 private:
  struct VideoSystem {
    VideoSystem();
    ~VideoSystem();
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
  };

  VideoSystem video_;
  std::unique_ptr<RenderTarget> target_;
};

}  // namespace featherfield
