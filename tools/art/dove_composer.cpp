/*
 * Writes one SVG picture by walking the tree of the shared body and resolving its slots, inherited
 * pieces, parts and $values on the way. The costumes, meaning the dove's own element and for a
 * mutant look a second one, supply values and pieces that override the body's. A Scope travels
 * down the recursion and is copied wherever it changes, while the text and the record of used
 * pieces grow in the Composer. Once the walk is over, a piece that no slot took is an error, so a
 * misspelt name can't vanish silently.
 */
#include "dove_composer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <set>
#include <span>
#include <string_view>
#include <vector>

namespace featherfield {
namespace {

// The rasteriser skips any other element without a word, so a slip is caught here instead.
constexpr auto kDrawable = std::to_array<std::string_view>(
    {"svg", "defs", "g", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon",
     "linearGradient", "radialGradient", "stop"});

// Parts and values that nest deeper than this must be referring to themselves.
constexpr int kMaxDepth = 16;

using Values = std::map<std::string, std::string>;

struct Scope {
  Values values;
  // The versions of the current slot that <inherit/> can still reach, the nearest last.
  std::span<const XmlElement* const> inherited;
  // Counts nested <use> elements only; ordinary nesting of drawn elements isn't limited.
  int depth = 0;
};

// Replaces each $name in `text`, and in what that stands for.
std::string Expand(std::string_view text, const Values& values, const std::string& place,
                   int depth = 0) {
  // A name runs to the first character that is neither letter nor digit, so "$wing-2" looks up
  // "wing" and keeps "-2".
  const size_t start = text.find('$');
  if (start == std::string_view::npos) return std::string(text);
  size_t end = start + 1;
  while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end])) != 0) ++end;

  const std::string name(text.substr(start + 1, end - start - 1));
  const auto value = values.find(name);
  if (value == values.end()) throw SourceError(place, "$" + name + " has no value");
  if (depth > kMaxDepth) throw SourceError(place, "$" + name + " refers to itself");
  // Only the replacement goes a level deeper; the rest of the text stays at this one. Many names
  // in a row are therefore fine, while a = "$b" with b = "$a" climbs past kMaxDepth and is
  // refused.
  return std::string(text.substr(0, start)) + Expand(value->second, values, place, depth + 1) +
         Expand(text.substr(end), values, place, depth);
}

const XmlElement& RequiredChild(const XmlElement& parent, const std::string& name) {
  const XmlElement* child = parent.Child(name);
  if (!child) throw SourceError(parent.place, "<" + name + "> is missing");
  return *child;
}

const std::string& RequiredAttribute(const XmlElement& element, const std::string& key) {
  const std::string* value = element.Attribute(key);
  if (!value) throw SourceError(element.place, "<" + element.name + "> needs '" + key + "'");
  return *value;
}

// Keeps references and pointers into the source trees, so these must stay in place while it works.
// Good for one Compose, which moves the finished text out.
class Composer {
 public:
  Composer(const DoveSources& sources, DoveLook look, DovePose pose)
      : sources_(sources),
        conditions_{{"stand", pose == DovePose::kStand},
                    {"peck", pose == DovePose::kPeck},
                    {"plain", look == DoveLook::kPlain},
                    {"mutant", look == DoveLook::kMutant}} {
    // The order matters: later costumes win, both for values and for the pieces that fill a slot.
    costumes_.push_back(&RequiredChild(sources.dove, "dove"));
    if (look == DoveLook::kMutant) costumes_.push_back(&RequiredChild(sources.dove, "mutant"));
  }

  std::string Compose() {
    Scope scope;
    for (const auto& [key, value] : RequiredChild(sources_.body, "values").attributes) {
      // Values are stored unexpanded. If the body has shade="$base" and a costume sets only base,
      // shade follows the costume.
      scope.values[key] = value;
    }
    for (const XmlElement* costume : costumes_) {
      for (const auto& [key, value] : costume->attributes) scope.values[key] = value;
    }
    Write(sources_.body, scope);
    // Has to come after the walk, which is what marks pieces as used.
    RejectUnusedPieces();
    return std::move(svg_);
  }

 private:
  void Write(const XmlElement& element, const Scope& scope) {
    // Tested before the kind of element, so 'when' works on slots, parts and inherited pieces as
    // well as on shapes.
    if (element.name == "values" || !Shown(element)) return;
    if (element.name == "slot") {
      WriteSlot(element, scope);
    } else if (element.name == "inherit") {
      WriteInherited(element, scope);
    } else if (element.name == "use") {
      WritePart(element, scope);
    } else if (std::ranges::find(kDrawable, element.name) != kDrawable.end()) {
      Open(element.name, element, scope);
      WriteChildren(element, scope);
      Close(element.name);
    } else {
      throw SourceError(element.place, "<" + element.name + "> cannot be drawn");
    }
  }

  void WriteChildren(const XmlElement& element, const Scope& scope) {
    for (const XmlElement& child : element.children) Write(child, scope);
  }

  void WriteSlot(const XmlElement& slot, Scope scope) {
    // Oldest first: the slot's own content as the default, then the dove's piece, then the
    // mutant's.
    std::vector<const XmlElement*> versions{&slot};
    for (const XmlElement* costume : costumes_) {
      if (const XmlElement* piece = costume->Child(RequiredAttribute(slot, "name"))) {
        versions.push_back(piece);
        // Counts as used even if a later costume covers it or its 'when' hides it. Child answers
        // only the first piece of a name, so a second one stays unmarked and is rejected at the
        // end.
        used_pieces_.insert(piece);
      }
    }
    // A view of the local vector, valid because everything that reads it runs before this method
    // returns.
    scope.inherited = versions;
    WriteNearestVersion(scope);
  }

  void WriteInherited(const XmlElement& inherit, const Scope& scope) {
    if (scope.inherited.empty()) throw SourceError(inherit.place, "there is nothing to inherit");
    // Attributes of <inherit/> go on a group around the older version, so a costume can move or
    // recolour what it builds on.
    Open("g", inherit, scope);
    WriteNearestVersion(scope);
    Close("g");
  }

  // Draws the last version and hides it from its own content. From slot, dove and mutant, the
  // mutant's is drawn with slot and dove left, so an <inherit/> in it reaches the dove's, and one
  // in there the slot's default.
  void WriteNearestVersion(Scope scope) {
    const XmlElement& version = *scope.inherited.back();
    scope.inherited = scope.inherited.first(scope.inherited.size() - 1);
    // An empty or hidden version draws nothing and doesn't fall back to an older one, which lets a
    // costume clear a slot.
    if (version.children.empty() || !Shown(version)) return;
    Open("g", version, scope);
    WriteChildren(version, scope);
    Close("g");
  }

  // The attributes of a <use> are also values inside its part.
  void WritePart(const XmlElement& use, const Scope& scope) {
    if (scope.depth > kMaxDepth) throw SourceError(use.place, "this part uses itself");
    Scope inner = scope;
    ++inner.depth;
    for (const auto& [key, value] : use.attributes) {
      // Expanded with the outer values, so size="$size" hands the current size on instead of
      // referring to itself.
      inner.values[key] = Expand(value, scope.values, use.place);
    }
    Open("g", use, scope);
    WriteChildren(FindPart(use), inner);
    Close("g");
  }

  const XmlElement& FindPart(const XmlElement& use) const {
    const std::string& href = RequiredAttribute(use, "href");
    // The dove's own file is searched first, so its part replaces a shared one with the same id.
    for (const XmlElement* file : {&sources_.dove, &sources_.parts}) {
      for (const XmlElement& part : file->children) {
        if (part.name == "part" && "#" + RequiredAttribute(part, "id") == href) return part;
      }
    }
    throw SourceError(use.place, "there is no part " + href);
  }

  bool Shown(const XmlElement& element) const {
    const std::string* when = element.Attribute("when");
    if (!when) return true;
    const auto condition = conditions_.find(*when);
    if (condition == conditions_.end()) {
      throw SourceError(element.place, "'when' takes stand, peck, plain or mutant");
    }
    return condition->second;
  }

  void Open(const std::string& tag, const XmlElement& element, const Scope& scope) {
    svg_ += "<" + tag;
    // The map leaves the source element untouched and writes attributes in order of their names.
    Values attributes(element.attributes.begin(), element.attributes.end());
    // Always taken out, since SVG has no such attribute, but applied only in the pecking pose.
    // Placed in front of the element's own transform, it acts on the result of that one; without
    // one it stands alone.
    if (const auto peck = attributes.extract("peck-transform"); peck && conditions_.at("peck")) {
      attributes["transform"].insert(0, peck.mapped() + " ");
    }
    for (const auto& [key, value] : attributes) {
      // These three steer the composer and mean nothing to the rasteriser here.
      if (key == "when" || key == "name" || key == "href") continue;
      svg_ += " " + key + "=\"" + Expand(value, scope.values, element.place) + "\"";
    }
    svg_ += ">";
  }

  void Close(const std::string& tag) { svg_ += "</" + tag + ">\n"; }

  void RejectUnusedPieces() const {
    for (const XmlElement* costume : costumes_) {
      for (const XmlElement& piece : costume->children) {
        // Compares addresses, not names, which is how a second piece with the same name is told
        // from the first.
        if (used_pieces_.contains(&piece)) continue;
        throw SourceError(piece.place, "<" + piece.name + "> is not a slot, or is filled twice");
      }
    }
  }

  const DoveSources& sources_;
  const std::map<std::string, bool> conditions_;
  std::vector<const XmlElement*> costumes_;  // <dove>, then <mutant> when it is worn
  std::set<const XmlElement*> used_pieces_;
  std::string svg_;
};

}  // namespace

std::string ComposeDove(const DoveSources& sources, DoveLook look, DovePose pose) {
  return Composer(sources, look, pose).Compose();
}

}  // namespace featherfield
