// compose_doves SOURCE_FOLDER OUTPUT_FOLDER
// Dresses the shared body in each numbered file's pieces and writes that dove's four pictures.

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "dove_composer.h"
#include "xml.h"

namespace featherfield {
namespace {

namespace fs = std::filesystem;

// The suffix follows the dove's number to make the file name, as in 7_mutant_peck.svg.
struct Picture {
  const char* suffix;
  DoveLook look;
  DovePose pose;
};

constexpr std::array<Picture, 4> kPictures{{
    {"_stand.svg", DoveLook::kPlain, DovePose::kStand},
    {"_peck.svg", DoveLook::kPlain, DovePose::kPeck},
    {"_mutant_stand.svg", DoveLook::kMutant, DovePose::kStand},
    {"_mutant_peck.svg", DoveLook::kMutant, DovePose::kPeck},
}};

// A name made only of digits marks a dove, which leaves out body.svg and parts.svg in the same
// folder.
bool IsDoveFile(const fs::path& file) {
  return file.extension() == ".svg" &&
         std::ranges::all_of(file.stem().string(),
                             [](unsigned char letter) { return std::isdigit(letter) != 0; });
}

void WriteFile(const fs::path& file, const std::string& text) {
  std::ofstream stream(file);
  // Flushing before the test brings a failed write to light here; the destructor would swallow it.
  if (!(stream << text << std::flush)) throw SourceError(file.string(), "cannot be written");
}

// Goes on past a faulty dove, so that one run reports them all.
bool ComposeAll(const fs::path& source, const fs::path& output) {
  // Read outside the loop's try, since no dove can be composed without them: a fault here ends the
  // run.
  const XmlElement body = ReadXml(source / "body.svg");
  const XmlElement parts = ReadXml(source / "parts.svg");
  fs::create_directories(output);

  bool all_composed = true;
  for (const fs::path& file : fs::directory_iterator(source)) {
    if (!IsDoveFile(file)) continue;
    try {
      const XmlElement dove = ReadXml(file);
      // Going through a number drops leading zeros, so 007.svg gives 7_stand.svg.
      const std::string number = std::to_string(std::stoi(file.stem().string()));
      for (const Picture& picture : kPictures) {
        WriteFile(output / (number + picture.suffix),
                  ComposeDove({body, parts, dove}, picture.look, picture.pose));
      }
    } catch (const SourceError& error) {
      // The error may point into body.svg or parts.svg, so the dove being composed is named as
      // well.
      std::cerr << error.what() << " (composing " << file.filename().string() << ")\n";
      all_composed = false;
    }
  }
  return all_composed;
}

}  // namespace
}  // namespace featherfield

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: compose_doves SOURCE_FOLDER OUTPUT_FOLDER\n";
    // 2 means wrong usage; 1 means that at least one dove, or the whole run, failed.
    return 2;
  }
  try {
    return featherfield::ComposeAll(argv[1], argv[2]) ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
