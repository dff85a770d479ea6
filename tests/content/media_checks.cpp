/*
 * Walks a folder for pictures or sounds and lists the files that are unusable or that repeat
 * another file. PictureFaults and SoundFaults hand FolderFaults an ending and a loader. The loader
 * decodes a file, throws FatalError if its content is unfit, and otherwise returns a digest that
 * FolderFaults compares with those of the files before it.
 */
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <span>

#include "backends/sdl/svg_picture.h"
#include "content/content_checks.h"
#include "platform/base/log.h"

namespace featherfield {
namespace {

namespace fs = std::filesystem;

// `load` answers a digest of what the file looks or sounds like, or throws FatalError.
Faults FolderFaults(const fs::path& folder, std::string_view ending,
                    const std::function<std::size_t(const fs::path&)>& load) {
  std::vector<fs::path> files;
  for (const auto& entry :
       fs::recursive_directory_iterator(folder, fs::directory_options::follow_directory_symlink)) {
    if (entry.path().extension() == ending) files.push_back(entry.path());
  }
  // Directory iteration has no fixed order. Sorting keeps the list of faults stable and settles
  // which of two equal files counts as the first.
  std::ranges::sort(files);

  Faults faults;
  std::map<std::size_t, std::string> seen;
  for (const fs::path& file : files) {
    const std::string name = file.lexically_relative(folder);
    try {
      // If `load` throws, nothing is entered, so a rejected file is not taken for the original of
      // a later one.
      const auto [first, isNew] = seen.emplace(load(file), name);
      if (!isNew) faults.push_back(name + ": the same as " + first->second);
    } catch (const FatalError& error) {
      faults.push_back(name + ": " + error.what());
    }
  }
  return faults;
}

template <typename T>
std::size_t Digest(std::span<const T> values) {
  // std::hash is steady within one run of the program, which is enough here because digests are
  // not stored.
  return std::hash<std::string_view>()(
      {reinterpret_cast<const char*>(values.data()), values.size_bytes()});
}

std::size_t LoadPicture(const fs::path& file) {
  constexpr PixelSize kSmall{48, 48};
  constexpr int kLeastDetail = 12;  // Pixels that differ from the corner's.
  const auto surface = SvgPicture(file).Rasterise(kSmall);
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < surface->h; ++y) {
    for (const std::uint32_t pixel : Row(*surface, y)) {
      // A fully clear pixel may still carry a colour. Making it 0 lets pictures that look alike
      // give the same digest and keeps hidden colour from counting as detail.
      const bool isClear = surface->format->Amask != 0 && pixel >> 24 == 0;
      pixels.push_back(isClear ? 0 : pixel);
    }
  }
  // Of 48 x 48 = 2304 pixels, 2293 like the corner leave 11 that differ, which is blank; 2292
  // leave 12 and pass.
  if (std::ssize(pixels) - std::ranges::count(pixels, pixels.front()) < kLeastDetail) {
    throw FatalError("blank");
  }
  return Digest<std::uint32_t>(pixels);
}

std::size_t LoadSound(const fs::path& file) {
  constexpr int kLeastPeak = 1000;  // About -30 dB.
  constexpr Uint32 kLeastTuneSeconds = 30;
  SDL_AudioSpec format{};
  Uint8* bytes = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &length)) throw FatalError(SDL_GetError());
  // Frees the buffer on the throws below as well as on return.
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
  // Must come before the cast below, which reads the bytes as native 16-bit samples.
  if (format.format != AUDIO_S16SYS) throw FatalError("not 16-bit");

  const std::span samples(reinterpret_cast<const std::int16_t*>(bytes), length / 2);
  // The lambda takes an int, so the absolute value of -32768 does not overflow.
  if (std::ranges::none_of(samples, [](int sample) { return std::abs(sample) >= kLeastPeak; })) {
    throw FatalError("silent");
  }
  // Samples of the channels are interleaved, and the divisions round down. In stereo at 44100 Hz,
  // 2,646,000 samples are 1,323,000 frames or 30 seconds, which passes; one frame less gives 29.
  if (file.stem().string().starts_with("music_") &&
      samples.size() / format.channels / format.freq < kLeastTuneSeconds) {
    throw FatalError("too short for a tune");
  }
  return Digest(samples);
}

}  // namespace

Faults PictureFaults(const fs::path& folder) { return FolderFaults(folder, ".svg", LoadPicture); }
Faults SoundFaults(const fs::path& folder) { return FolderFaults(folder, ".wav", LoadSound); }

}  // namespace featherfield
