/*
 * Keeps the music state that a player would hear, checking each name against the resources first.
 */
#include "playtest/recording_audio.h"

#include "platform/base/log.h"

namespace featherfield {

void RecordingAudio::PlayMusic(std::string_view name) {
  // Existing throws before anything is assigned, so a missing track leaves the state unchanged.
  track = Existing(name);
  paused = false;
}

void RecordingAudio::StopMusic() {
  track.clear();
  paused = false;
}

std::string RecordingAudio::Existing(std::string_view sound) const {
  const std::string path = "sound/" + std::string(sound) + ".wav";
  if (!resources_.Exists(path)) throw FatalError("The resource " + path + " is missing");
  return std::string(sound);
}

}  // namespace featherfield
