// Tells how far two screenshots of one frame differ, as drawn by two renderers: the mean absolute
// difference of their channels, and the share of pixels in which some channel differs by more than
// a threshold. Fails when either is beyond its bound, and can draw where they differ.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "playtest/parse_number.h"

namespace featherfield {
namespace {

constexpr char kUsage[] =
    "usage: compare-shots A.png B.png [--over N] [--most-mean M] [--most-share PERCENT] "
    "[--difference FILE.png]";

struct Bounds {
  int over = 48;               // Of 255, in a channel.
  double mostMean = 1.0;       // Of 255, over every channel of every pixel.
  double mostShare = 1.0;      // Per cent of the pixels.
  std::string differenceFile;  // Empty: none is drawn.
};

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface Load(const std::string& file) {
  const Surface loaded(IMG_Load(file.c_str()));
  if (!loaded) throw std::runtime_error("cannot read " + file + ": " + IMG_GetError());
  Surface converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB888, 0));
  if (!converted) throw std::runtime_error("cannot convert " + file + ": " + SDL_GetError());
  return converted;
}

std::uint32_t* Row(SDL_Surface& surface, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                          static_cast<std::ptrdiff_t>(y) * surface.pitch);
}

int Channel(std::uint32_t pixel, int channel) {
  return static_cast<int>(pixel >> channel * 8) & 0xff;
}

struct Difference {
  double mean = 0;
  double share = 0;  // Per cent.
};

// The difference picture shows the first shot in grey, with the pixels over the threshold in
// magenta and those that differ less in a faint red.
Difference Compare(SDL_Surface& a, SDL_Surface& b, const Bounds& bounds, SDL_Surface* picture) {
  std::uint64_t sum = 0;
  std::uint64_t over = 0;
  for (int y = 0; y < a.h; ++y) {
    const std::uint32_t* const rowA = Row(a, y);
    const std::uint32_t* const rowB = Row(b, y);
    for (int x = 0; x < a.w; ++x) {
      int largest = 0;
      for (int channel = 0; channel < 3; ++channel) {
        const int difference = std::abs(Channel(rowA[x], channel) - Channel(rowB[x], channel));
        sum += difference;
        largest = std::max(largest, difference);
      }
      over += largest > bounds.over;
      if (!picture) continue;
      const int grey = (Channel(rowA[x], 0) + Channel(rowA[x], 1) + Channel(rowA[x], 2)) / 6;
      const auto grey32 = static_cast<std::uint32_t>(grey);
      Row(*picture, y)[x] = largest > bounds.over ? 0xff00ffu
                            : largest > 0         ? 0xc00000u | grey32 << 8 | grey32
                                                  : grey32 << 16 | grey32 << 8 | grey32;
    }
  }
  const double pixels = static_cast<double>(a.w) * a.h;
  return {static_cast<double>(sum) / (3 * pixels), 100.0 * static_cast<double>(over) / pixels};
}

int Main(int argc, char** argv) {
  if (argc < 3) throw std::invalid_argument(kUsage);
  Bounds bounds;
  for (int i = 3; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (i + 1 == argc) throw std::invalid_argument(kUsage);
    const std::string_view value = argv[++i];
    if (option == "--over") {
      bounds.over = ParseNumber(value, 0, 255);
    } else if (option == "--most-mean") {
      bounds.mostMean = ParseNumber(value, 0.0, 255.0);
    } else if (option == "--most-share") {
      bounds.mostShare = ParseNumber(value, 0.0, 100.0);
    } else if (option == "--difference") {
      bounds.differenceFile = value;
    } else {
      throw std::invalid_argument(kUsage);
    }
  }
  const Surface a = Load(argv[1]);
  const Surface b = Load(argv[2]);
  if (a->w != b->w || a->h != b->h) {
    std::printf("%s and %s differ in size: %dx%d and %dx%d\n", argv[1], argv[2], a->w, a->h, b->w,
                b->h);
    return EXIT_FAILURE;
  }
  Surface picture;
  if (!bounds.differenceFile.empty()) {
    picture.reset(SDL_CreateRGBSurfaceWithFormat(0, a->w, a->h, 32, SDL_PIXELFORMAT_RGB888));
    if (!picture) throw std::runtime_error(SDL_GetError());
  }
  const Difference difference = Compare(*a, *b, bounds, picture.get());
  if (picture && IMG_SavePNG(picture.get(), bounds.differenceFile.c_str()) != 0) {
    throw std::runtime_error("cannot write " + bounds.differenceFile + ": " + IMG_GetError());
  }
  const bool within = difference.mean <= bounds.mostMean && difference.share <= bounds.mostShare;
  std::printf(
      "%s: a mean difference of %.2f (at most %.2f), %.2f%% of the pixels over %d (at most "
      "%.2f%%)%s\n",
      argv[2], difference.mean, bounds.mostMean, difference.share, bounds.over, bounds.mostShare,
      within ? "" : ": TOO FAR APART");
  return within ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace featherfield

int main(int argc, char** argv) try {
  return featherfield::Main(argc, argv);
} catch (const std::exception& error) {
  std::fprintf(stderr, "compare-shots: %s\n", error.what());
  return 2;
}
