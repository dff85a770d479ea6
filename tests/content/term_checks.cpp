/*
 * Compares one locale file with the English one and lists what a translator has lost, emptied,
 * altered or added. TermFaults reads both files as maps of terms and uses Pieces to compare
 * parameters and markup and Nests to check the tags. Repeated terms need a second look at the raw
 * text, because a map holds a term once.
 */
#include <algorithm>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "content/content_checks.h"

namespace featherfield {
namespace {

// What a translation must carry over unchanged, in any order: the {PARAMETERS} that are filled in,
// and the markup that the text widget reads.
std::vector<std::string> Pieces(const std::string& text, const std::regex& piece) {
  std::vector<std::string> found;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), piece);
       match != std::sregex_iterator(); ++match) {
    found.push_back(match->str());
  }
  // Word order differs between languages, so position must not count. Repeats are kept: a text
  // that uses {a} twice is not matched by one that uses it once.
  std::ranges::sort(found);
  return found;
}

std::string Listed(const std::vector<std::string>& pieces) {
  if (pieces.empty()) return "none";
  std::string list;
  for (const std::string& piece : pieces) list += (list.empty() ? "" : " ") + piece;
  return list;
}

// Whether every tag closes the one that was opened last, and all are closed in the end.
bool Nests(const std::string& text, const std::regex& tag) {
  // Works as a stack of the tags still open. In <size=9><color=#fff></size> the last one open is
  // color, so the closing size fails.
  std::vector<std::string> open;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), tag);
       match != std::sregex_iterator(); ++match) {
    const std::string name = (*match)[2];
    // Group 1 holds the slash of a closing tag and is empty for an opening one; group 2 holds the
    // name.
    if ((*match)[1].length() == 0) {
      open.push_back(name);
    } else if (open.empty() || open.back() != name) {
      return false;
    } else {
      open.pop_back();
    }
  }
  return open.empty();
}

// The terms that the file writes more than once, of which a reader keeps only one. A term begins
// each of its lines.
std::vector<std::string> RepeatedTerms(const std::string& json) {
  // The captured term keeps its quotes, and an escaped quote inside it does not end it.
  static const std::regex kTerm(R"(^\s*("(?:[^"\\]|\\.)*")\s*:)");
  std::map<std::string, int> times;
  std::istringstream lines(json);
  std::smatch match;
  for (std::string line; std::getline(lines, line);) {
    // The match points into `line`, so it has to be used before the next line is read.
    if (std::regex_search(line, match, kTerm)) ++times[match[1]];
  }
  std::vector<std::string> repeated;
  for (const auto& [term, count] : times) {
    if (count > 1) repeated.push_back(term);
  }
  return repeated;
}

}  // namespace

Faults TermFaults(const Resources& resources, std::string_view tag) {
  static const std::regex kParameter(R"(\{[^{}]*\})");
  // Takes in the tag's value too, so a changed colour or size counts as a difference.
  static const std::regex kMarkup(R"(</?(size|color)(=[^>]*)?>)");
  static const std::regex kTag(R"(<(/?)(size|color)(=[^>]*)?>)");

  const std::string file = "locale/" + std::string(tag) + ".json";
  // Returns early, as there is nothing to compare; this is then the only fault.
  if (!resources.Exists(file)) return {file + " is missing"};
  const StringMap<std::string> english = resources.ReadTerms("locale/en.json");
  const StringMap<std::string> translated = resources.ReadTerms(file);

  Faults faults;
  const auto fault = [&](const std::string& term, const std::string& problem) {
    faults.push_back(file + ", \"" + term + "\": " + problem);
  };
  for (const auto& [term, text] : english) {
    const auto found = translated.find(term);
    if (found == translated.end()) {
      fault(term, "is missing");
      continue;
    }
    const std::string& translation = found->second;
    // A text that is empty in English may stay empty.
    if (translation.empty() && !text.empty()) fault(term, "is empty");
    for (const std::regex* piece : {&kParameter, &kMarkup}) {
      const std::vector<std::string> wanted = Pieces(text, *piece);
      const std::vector<std::string> given = Pieces(translation, *piece);
      if (given != wanted)
        fault(term, "has " + Listed(given) + " where English has " + Listed(wanted));
    }
    // Tests the order of the tags, which the sorted pieces above cannot show.
    if (!Nests(translation, kTag)) fault(term, "closes a tag that is not open, or leaves one open");
  }
  for (const auto& [term, text] : translated) {
    if (!english.contains(term)) fault(term, "is not a term of English");
  }
  // These terms still carry their quotes, so they are not put through `fault`, which would add a
  // second pair.
  for (const std::string& written : RepeatedTerms(resources.ReadText(file))) {
    faults.push_back(file + ", " + written + " is written more than once");
  }
  // Makes the result independent of the order in which the maps are walked, so callers can compare
  // it as a list.
  std::ranges::sort(faults);
  return faults;
}

}  // namespace featherfield
