#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/services/audio.h"
#include "platform/services/resources.h"

namespace featherfield {

// Makes no sound and remembers what it was asked for. A sound that does not exist throws, as it
// does in the game.
class RecordingAudio final : public Audio {
 public:
  explicit RecordingAudio(const Resources& resources) : resources_(resources) {}

  std::string track;  // Empty while the music is stopped.
  bool paused = false;
  std::vector<std::string> effects;  // Oldest first.

  void PlayMusic(std::string_view name) override;
  void PauseMusic() override { paused = !track.empty(); }
  void ResumeMusic() override { paused = false; }
  void StopMusic() override;
  void PlayEffect(std::string_view name) override { effects.push_back(Existing(name)); }

 private:
  std::string Existing(std::string_view sound) const;

  const Resources& resources_;
};

}  // namespace featherfield
