#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/screen.h"

namespace featherfield {

// What a player reads off the screen, from texts and buttons alone.

// A count as the game shows it: "1K 500", "1M\n234K", "999". Nothing when it is no count.
std::optional<std::int64_t> ReadCount(std::string_view text);

// "12 / 40" and the like, with the parts as counts.
struct Fraction {
  std::int64_t have = 0;
  std::int64_t of = 0;
};
std::optional<Fraction> ReadFraction(std::string_view text);

// The counters along the top: feathers, diamonds and the flock on the shown field.
struct Counters {
  std::int64_t feathers = 0;
  std::int64_t diamonds = 0;
  Fraction flock;
};
std::optional<Counters> ReadCounters(const Screen& screen);

// The food stock on the food button, "(3 / 5)".
std::optional<Fraction> ReadFoodStock(const Screen& screen);

// A gauge's text, "8123/10000": how much is left of how much.
std::optional<Fraction> ReadGauge(const Screen& screen);

// The count that follows a text such as "Feathers per tap: ", up to the end of its line.
std::optional<std::int64_t> ReadCountAfter(const Screen& screen, std::string_view prefix);

// The first button with exactly that action, or with that action before its argument.
const Screen::Spot* FindButton(const Screen& screen, std::string_view action);
std::vector<const Screen::Spot*> FindButtons(const Screen& screen, std::string_view prefix);
// The answers point into the screen, so a screen that is gone by the next line is refused.
const Screen::Spot* FindButton(const Screen&& screen, std::string_view action) = delete;
std::vector<const Screen::Spot*> FindButtons(const Screen&& screen, std::string_view) = delete;
bool Sees(const Screen& screen, std::string_view part);

// A shop row: its label, whose first line names it, and the price that follows it.
struct Offer {
  std::string label;
  std::int64_t price = 0;
};
// The offers in the order the screen lists them, one for each label that begins with a known name.
std::vector<Offer> ReadOffers(const Screen& screen, const std::vector<std::string_view>& names);

// The level in a thing named "DOVE7", or nothing.
std::optional<int> DoveLevel(std::string_view thingName);

}  // namespace featherfield
