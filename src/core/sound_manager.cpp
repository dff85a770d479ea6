/*
 * Plays the scene's music and effects by the saved switches, which are read from the store at each
 * use, so that no second copy has to be kept in step.
 */
#include "core/sound_manager.h"

#include <algorithm>
#include <string>

namespace featherfield {
namespace {

constexpr int kNewBeaverTrackMutant = 20;

}  // namespace

int SoundManager::ChosenTrack() const {
  // With two tracks, a saved 5 plays track 1 and a saved -1 plays track 0.
  return std::clamp(store().Get(kMusicTrack), 0, BGM_COUNT - 1);
}

void SoundManager::PlayChosenTrack() {
  audio().PlayMusic("music_field_" + std::to_string(ChosenTrack()));
  // The track is started even with the music off, so that BGMBtn has the right one to resume.
  if (!store().Get(kMusicOn)) audio().PauseMusic();
}

void SoundManager::Beaver(bool isBeaver) {
  if (!isBeaver) {
    // Also with the music off: switched off in mid-dance, it must not resume on the beaver's track.
    PlayChosenTrack();
  } else if (store().Get(kMusicOn)) {
    audio().PlayMusic(HasMutant(kNewBeaverTrackMutant) ? "music_beaver_new" : "music_beaver");
  }
}

void SoundManager::BGMBtn() {
  const bool on = !store().Get(kMusicOn);
  store().SetAndSave(kMusicOn, on);
  on ? audio().ResumeMusic() : audio().PauseMusic();
}

void SoundManager::SFXBtn() { store().SetAndSave(kEffectsOn, !store().Get(kEffectsOn)); }

void SoundManager::Play(std::string_view effect) {
  if (store().Get(kEffectsOn)) audio().PlayEffect(effect);
}

}  // namespace featherfield
