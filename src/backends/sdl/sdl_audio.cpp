/*
 * Plays one looping music track and short overlapping effects through SDL_mixer. The constructor
 * sets mixer_ only once both the audio subsystem and the device are open; while it is null, asking
 * for a sound only checks that its file exists. Effects stay loaded until the mixer is destroyed.
 * musicPaused_ and suspended_ are kept apart and meet in ApplyPause.
 */
#include "backends/sdl/sdl_audio.h"

#include <SDL_mixer.h>
#include <dlfcn.h>

#include <utility>

#include "backends/sdl/sdl_support.h"
#include "platform/base/string_map.h"

namespace featherfield {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 24;
// A field full of doves can ask for one effect dozens of times at once, which would only clip.
constexpr int kVoicesPerEffect = 3;
constexpr int kAnyVoice = -1;
constexpr int kForever = -1;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Where there is no sound card, ALSA prints a screenful about it. The function is looked up because
// SDL may have been built without ALSA.
void QuietenAlsa() {
  using SetHandler = int (*)(decltype(&IgnoreAlsaError));
  if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
    reinterpret_cast<SetHandler>(setHandler)(IgnoreAlsaError);
  }
}

}  // namespace

struct SdlAudio::Mixer {
  struct Effect {
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk;
    int group;  // Tags the voices that play it.
  };

  // Music and chunks are freed here rather than by the members' own destructors, which run after
  // this body and so after Mix_CloseAudio.
  ~Mixer() {
    Mix_HaltChannel(kAnyVoice);
    music.reset();
    effects.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
  StringMap<Effect> effects;
};

SdlAudio::SdlAudio(const std::filesystem::path& resources) : folder_(resources / "sound") {
  QuietenAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) == 0) {
      Mix_AllocateChannels(kVoices);
      mixer_ = std::make_unique<Mixer>();
      return;
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

SdlAudio::~SdlAudio() = default;

void SdlAudio::PlayMusic(std::string_view track) {
  const std::filesystem::path file = FileOf(track);
  musicPaused_ = false;
  if (!mixer_) {
    // Not sooner, so that a start that fails says only why it failed.
    if (!std::exchange(toldOfSilence_, true)) Log("No audio device: the game is silent");
    return;
  }
  // The new track is loaded before the old one is freed; if loading fails, the old one is gone too
  // and music is null.
  mixer_->music.reset(Mix_LoadMUS(file.c_str()));
  if (!mixer_->music) ThrowSdlError("Cannot read the sound " + file.string());
  Mix_PlayMusic(mixer_->music.get(), kForever);
  // Playback starts unpaused, so a track begun while suspended has to be paused at once.
  ApplyPause();
}

void SdlAudio::PauseMusic() {
  musicPaused_ = true;
  ApplyPause();
}

void SdlAudio::ResumeMusic() {
  musicPaused_ = false;
  ApplyPause();
}

void SdlAudio::StopMusic() {
  if (mixer_) mixer_->music.reset();
}

void SdlAudio::PlayEffect(std::string_view effect) {
  if (!mixer_ || suspended_) {
    FileOf(effect);
    return;
  }
  auto found = mixer_->effects.find(effect);
  if (found == mixer_->effects.end()) {
    const std::filesystem::path file = FileOf(effect);
    // Nothing is erased from the map while the mixer lives, so its size is an unused group number:
    // 0 for the first effect, 1 for the second.
    Mixer::Effect loaded{{Mix_LoadWAV(file.c_str()), Mix_FreeChunk},
                         static_cast<int>(mixer_->effects.size())};
    if (!loaded.chunk) ThrowSdlError("Cannot read the sound " + file.string());
    found = mixer_->effects.emplace(effect, std::move(loaded)).first;
  }

  const auto& [chunk, group] = found->second;
  int playing = 0;
  for (int voice = 0; voice < kVoices; ++voice) {
    // Mix_GetChunk can still answer the last chunk of a voice that has finished, so Mix_Playing
    // must be asked as well.
    if (Mix_Playing(voice) && Mix_GetChunk(voice) == chunk.get()) ++playing;
  }
  // With three copies sounding, a fourth request takes over the voice of the oldest. Below that
  // any free voice will do, and when all 24 are busy the result is -1 and the effect is dropped.
  const int wanted = playing < kVoicesPerEffect ? kAnyVoice : Mix_GroupOldest(group);
  const int voice = Mix_PlayChannel(wanted, chunk.get(), 0);
  if (voice >= 0) Mix_GroupChannel(voice, group);
}

void SdlAudio::SetSuspended(bool suspended) {
  suspended_ = suspended;
  // Effects are cut off for good, whereas music is only paused.
  if (mixer_ && suspended) Mix_HaltChannel(kAnyVoice);
  ApplyPause();
}

std::filesystem::path SdlAudio::FileOf(std::string_view sound) const {
  std::filesystem::path file = folder_ / (std::string(sound) + ".wav");
  std::error_code error;
  if (!std::filesystem::exists(file, error)) {
    throw FatalError("The sound " + file.string() + " is missing");
  }
  return file;
}

void SdlAudio::ApplyPause() {
  if (!mixer_) return;
  if (musicPaused_ || suspended_) {
    Mix_PauseMusic();
  } else {
    Mix_ResumeMusic();
  }
}

}  // namespace featherfield
