#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace featherfield {

struct RenderTarget;

// The game's one window: portrait, resizable, and as tall as suits the display.
class SdlWindow {
 public:
  // Throws FatalError when there is no display.
  SdlWindow(const char* title, const std::filesystem::path& iconFile);
  // Of that many pixels, for a window that a script plays in.
  SdlWindow(const char* title, const std::filesystem::path& iconFile, int width, int height);
  ~SdlWindow();

  RenderTarget& target() { return *target_; }
  void KeepScreenAwake();
  // Which renderer draws, whether it is accelerated, and whether SDL waits for the display.
  std::string RendererDescription() const;

  // For a script, which reads no input from the window: lets SDL take in what the system said of
  // it, such as a new size, and drops the rest.
  void IgnoreEvents();
  // Returns once the renderer draws at that size. Throws FatalError if it does not come.
  void Resize(int width, int height);
  void Present();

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
