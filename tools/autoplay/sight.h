#pragma once

#include <vector>

#include "playtest/driver.h"
#include "playtest/screen.h"

namespace featherfield {

// What the player sees in the picture itself, where the screen's list names a thing but not how it
// looks: the stumps of whack-a-dove are always there, whatever stands in them.

enum class Stump { kEmpty, kPlain, kSilver, kGolden, kThief };

struct StumpSeen {
  Vec2 point;  // Where a tap hits the dove in it.
  Stump stump;
};

// Draws the frame and looks into each stump that `screen` lists, in its order.
std::vector<StumpSeen> LookIntoStumps(Driver& driver, const Screen& screen);

}  // namespace featherfield
