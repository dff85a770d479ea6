#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/services/audio.h"

namespace featherfield {

// Plays the WAV files in `resources`/sound. With no audio device it is silent, but still refuses a
// sound that does not exist.
class SdlAudio final : public Audio {
 public:
  explicit SdlAudio(const std::filesystem::path& resources);
  ~SdlAudio() override;

  void PlayMusic(std::string_view track) override;
  void PauseMusic() override;
  void ResumeMusic() override;
  void StopMusic() override;
  void PlayEffect(std::string_view effect) override;

  // Silences everything while the game is in the background. Music that the game itself has paused
  // stays paused afterwards.
  void SetSuspended(bool suspended);

 private:
  struct Mixer;

  std::filesystem::path FileOf(std::string_view sound) const;
  void ApplyPause();

  std::filesystem::path folder_;
  std::unique_ptr<Mixer> mixer_;  // Null without a device.
  bool musicPaused_ = false;
  bool toldOfSilence_ = false;
  bool suspended_ = false;
};

}  // namespace featherfield
