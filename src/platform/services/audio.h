#pragma once

#include <string_view>

namespace featherfield {

// One music track and any number of effects. A sound is named by its file in resources/sound
// without the ending ("btn"); one that does not exist throws FatalError.
class Audio {
 public:
  virtual ~Audio() = default;

  // Loops the track from its start, in place of the one that is playing or paused.
  virtual void PlayMusic(std::string_view track) = 0;
  virtual void PauseMusic() = 0;
  virtual void ResumeMusic() = 0;
  virtual void StopMusic() = 0;

  virtual void PlayEffect(std::string_view effect) = 0;
};

}  // namespace featherfield
