/*
 * Turns the labels and object names of a Screen into numbers, and finds the buttons the player
 * taps. The number readers rest on ReadCount: fractions, counters, gauges and prices are cut out
 * of a label and handed to it piece by piece. Text that doesn't fit comes back as nullopt, so a
 * caller can tell an unreadable label from a true zero. Several readers go by position, taking a
 * label's meaning from its neighbours, and so depend on the order of Screen's texts. Nothing is
 * remembered between calls.
 */
#include "autoplay/reading.h"

#include <cctype>
#include <limits>

namespace featherfield {
namespace {

constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();

// Only blanks and line breaks count as space; a tab inside a number makes ReadCount refuse it.
bool IsSpace(char c) { return c == ' ' || c == '\n'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The English units, each worth a thousand times the one before.
std::optional<std::int64_t> UnitFactor(char unit) {
  switch (unit) {
    case 'K': return 1'000;
    case 'M': return 1'000'000;
    case 'B': return 1'000'000'000;
    case 'T': return 1'000'000'000'000;
    default: return std::nullopt;
  }
}

}  // namespace

// Adds up groups of digits, each with an optional unit: "1M 250K" gives 1,000,000 + 250,000 =
// 1,250,000. The whole text must fit, so a sign, a slash or a stray word yields nullopt; callers
// cut those off first.
std::optional<std::int64_t> ReadCount(std::string_view text) {
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  std::int64_t total = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    // Each round must start on a digit, which also ensures that it consumes something and the loop
    // ends.
    if (!std::isdigit(static_cast<unsigned char>(text[at]))) return std::nullopt;
    std::int64_t group = 0;
    // Diamonds are written with thousands separators: "1,149".
    while (at < text.size() && (std::isdigit(static_cast<unsigned char>(text[at])) ||
                                (text[at] == ',' && at + 1 < text.size() &&
                                 std::isdigit(static_cast<unsigned char>(text[at + 1]))))) {
      if (text[at] == ',') {
        ++at;
        continue;
      }
      if (group > kLargest / 10) return std::nullopt;
      group = group * 10 + (text[at++] - '0');
    }
    std::int64_t factor = 1;
    // A unit has to touch its digits. In "3 K" the blank ends the group, and the lone K then fails
    // the digit test above.
    if (at < text.size() && !IsSpace(text[at])) {
      const std::optional<std::int64_t> unit = UnitFactor(text[at++]);
      if (!unit) return std::nullopt;
      factor = *unit;
    }
    // The test divides instead of multiplying, so it can't overflow itself; past it, the sum below
    // fits.
    if (group > (kLargest - total) / factor) return std::nullopt;
    total += group * factor;
    while (at < text.size() && IsSpace(text[at])) ++at;
  }
  return total;
}

// Needs the blanks around the slash: "12 / 25+1" gives have 12 and of 26.
std::optional<Fraction> ReadFraction(std::string_view text) {
  const std::size_t slash = text.find(" / ");
  if (slash == std::string_view::npos) return std::nullopt;
  const std::optional<std::int64_t> have = ReadCount(text.substr(0, slash));
  // A capacity with a bonus reads "25+1".
  std::string_view ofText = text.substr(slash + 3);
  std::int64_t bonus = 0;
  if (const std::size_t plus = ofText.find('+'); plus != std::string_view::npos) {
    const std::optional<std::int64_t> extra = ReadCount(ofText.substr(plus + 1));
    if (!extra) return std::nullopt;
    bonus = *extra;
    ofText = ofText.substr(0, plus);
  }
  const std::optional<std::int64_t> of = ReadCount(ofText);
  if (!have || !of) return std::nullopt;
  return Fraction{*have, *of + bonus};
}

std::optional<Counters> ReadCounters(const Screen& screen) {
  const std::vector<Screen::Label>& texts = screen.texts;
  // Runs from the last label back to index 2, so the two labels before it exist; fewer than three
  // labels skip the loop. A fraction without two plain counts ahead of it is passed over.
  for (std::size_t i = texts.size(); i-- > 2;) {
    const std::optional<Fraction> flock = ReadFraction(texts[i].text);
    if (!flock) continue;
    const std::optional<std::int64_t> feathers = ReadCount(texts[i - 2].text);
    const std::optional<std::int64_t> diamonds = ReadCount(texts[i - 1].text);
    if (feathers && diamonds) return Counters{*feathers, *diamonds, *flock};
  }
  return std::nullopt;
}

std::optional<Fraction> ReadFoodStock(const Screen& screen) {
  for (const Screen::Label& label : screen.texts) {
    const std::string_view text = Trim(label.text);
    // The length test comes first because front and back need a text that isn't empty.
    if (text.size() < 2 || text.front() != '(' || text.back() != ')') continue;
    if (auto stock = ReadFraction(text.substr(1, text.size() - 2))) return stock;
  }
  return std::nullopt;
}

std::optional<Fraction> ReadGauge(const Screen& screen) {
  for (const Screen::Label& label : screen.texts) {
    const std::string_view text = label.text;
    const std::size_t slash = text.find('/');
    // Any blank rules a label out, which keeps " / " fractions from passing for a gauge.
    if (slash == std::string_view::npos || text.find_first_of(" \n") != std::string_view::npos) {
      continue;
    }
    const std::optional<std::int64_t> left = ReadCount(text.substr(0, slash));
    const std::optional<std::int64_t> of = ReadCount(text.substr(slash + 1));
    // A zero total is refused, so callers may divide by it.
    if (left && of && *of > 0) return Fraction{*left, *of};
  }
  return std::nullopt;
}

// The first label holding the prefix decides, even when what follows it on that line is no count.
std::optional<std::int64_t> ReadCountAfter(const Screen& screen, std::string_view prefix) {
  for (const Screen::Label& label : screen.texts) {
    const std::string_view text = label.text;
    const std::size_t at = text.find(prefix);
    if (at == std::string_view::npos) continue;
    const std::string_view rest = text.substr(at + prefix.size());
    return ReadCount(rest.substr(0, rest.find('\n')));
  }
  return std::nullopt;
}

// An exact name wins over one with an argument, wherever each stands in the list. "Basic_GameExit"
// also finds "Basic_GameExit:true" but not "Basic_GameExit_Reward". The pointer leads into the
// screen's own buttons, so the screen must outlive it.
const Screen::Spot* FindButton(const Screen& screen, std::string_view action) {
  for (const Screen::Spot& button : screen.buttons) {
    const std::string_view name = button.name;
    if (name == action) return &button;
  }
  for (const Screen::Spot& button : screen.buttons) {
    const std::string_view name = button.name;
    if (name.starts_with(action) && name.size() > action.size() && name[action.size()] == ':') {
      return &button;
    }
  }
  return nullptr;
}

// A bare prefix test, looser than FindButton's: here "Basic_GameExit" would match
// "Basic_GameExit_Reward" too. The pointers are good only while the screen lives.
std::vector<const Screen::Spot*> FindButtons(const Screen& screen, std::string_view prefix) {
  std::vector<const Screen::Spot*> found;
  for (const Screen::Spot& button : screen.buttons) {
    if (std::string_view(button.name).starts_with(prefix)) found.push_back(&button);
  }
  return found;
}

bool Sees(const Screen& screen, std::string_view part) {
  for (const Screen::Label& label : screen.texts) {
    if (label.text.find(part) != std::string::npos) return true;
  }
  return false;
}

std::vector<Offer> ReadOffers(const Screen& screen, const std::vector<std::string_view>& names) {
  std::vector<Offer> offers;
  const std::vector<Screen::Label>& texts = screen.texts;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::string_view text = texts[i].text;
    const std::string_view firstLine = text.substr(0, text.find('\n'));
    bool known = false;
    for (const std::string_view name : names) known = known || firstLine == name;
    if (!known) continue;
    // The price is the first readable count among the next three labels; with none there, the row
    // gives no offer.
    for (std::size_t j = i + 1; j < texts.size() && j <= i + 3; ++j) {
      if (const std::optional<std::int64_t> price = ReadCount(texts[j].text)) {
        offers.push_back({std::string(firstLine), *price});
        break;
      }
    }
  }
  return offers;
}

std::optional<int> DoveLevel(std::string_view thingName) {
  if (!thingName.starts_with("DOVE") || thingName.size() == 4) return std::nullopt;
  int level = 0;
  for (const char c : thingName.substr(4)) {
    // Checking the level before it grows keeps long digit strings from overflowing an int.
    if (!std::isdigit(static_cast<unsigned char>(c)) || level > 1000) return std::nullopt;
    level = level * 10 + (c - '0');
  }
  return level;
}

}  // namespace featherfield
