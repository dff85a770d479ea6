#pragma once

#include "core/hub/modifiers.h"

namespace featherfield {

class Random;
class SaveStore;

// The draws that decide which dove comes of food or of a merge. All levels are dove numbers.

// The player's food level and the look of the food thrown, each kept inside its table.
int FoodLevel(const SaveStore& store, int topFoodLevel);
int FoodLook(const SaveStore& store, int topFoodLevel);

int DrawHatchedLevel(const SaveStore& store, int topFoodLevel, const Modifiers& modifiers,
                     Random& random);

// The level that two doves of `level` jump to by the hamster's magic, or 0 for a plain merge. A
// jump never discovers a level.
int DrawFireJump(int level, const SaveStore& store, const Modifiers& modifiers, bool isBeaverTime,
                 Random& random);

// Whether a merge that gives `level` finds its mutant.
bool DrawMutant(int level, const Modifiers& modifiers, Random& random);

}  // namespace featherfield
