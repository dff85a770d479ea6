#pragma once

#include <string>

#include "xml.h"

namespace featherfield {

enum class DovePose { kStand, kPeck };
enum class DoveLook { kPlain, kMutant };

// The roots of the three files that make up a dove; docs/content.md describes them.
struct DoveSources {
  const XmlElement& body;
  const XmlElement& parts;
  const XmlElement& dove;
};

// Answers one finished picture as plain SVG text, or throws SourceError.
std::string ComposeDove(const DoveSources& sources, DoveLook look, DovePose pose);

}  // namespace featherfield
