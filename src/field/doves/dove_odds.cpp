/*
 * Turns stored upgrades, modifiers and random numbers into dove levels, without writing to the
 * store. Random's Int leaves out its upper bound, so Int(0, 100) gives 0 to 99.
 */
#include "field/doves/dove_odds.h"

#include <algorithm>

#include "core/numbers/saturating.h"
#include "core/save_keys.h"
#include "core/season.h"
#include "platform/services/random.h"
#include "platform/services/save_store.h"

namespace featherfield {
namespace {

constexpr int kLongJumpMutant = 57;
constexpr int kLongJumpPercent = 20;
constexpr int kDancingHamsterMutant = 29;
constexpr int kDancingHamsterBonus = 5;

}  // namespace

int FoodLevel(const SaveStore& store, int topFoodLevel) {
  // A stored 0 becomes 1, and 12 with a top of 10 becomes 10. The top must be at least 1, as
  // std::clamp needs ordered bounds.
  return std::clamp(store.Get(kFoodLevel), 1, topFoodLevel);
}

int FoodLook(const SaveStore& store, int topFoodLevel) {
  const int level = FoodLevel(store, topFoodLevel);
  return std::clamp(store.Get(kFoodLook, level), 1, level);
}

int DrawHatchedLevel(const SaveStore& store, int topFoodLevel, const Modifiers& modifiers,
                     Random& random) {
  const int highest = FoodLevel(store, topFoodLevel);
  const int lowest =
      store.Get(kLowestHatchOn) ? std::clamp(store.Get(kLowestHatch), 1, highest) : 1;
  const int level = random.Int(lowest, highest + 1);
  // foodPercent is added as whole levels. With levels 3 to 8 allowed and a bonus of 2, a drawn 5
  // becomes 7 half the time, while a drawn 7 stays, as 9 is over the top.
  const int raised = level + modifiers.foodPercent;
  return raised > level && raised <= highest && random.Int(0, 2) == 1 ? raised : level;
}

int DrawFireJump(int level, const SaveStore& store, const Modifiers& modifiers, bool isBeaverTime,
                 Random& random) {
  // Level 5 aims at 7, or at 8 when the long jump comes up. Season-2 levels lie past
  // MAX_DOVE_COUNT and so get 0.
  int target = level + 2;
  if (!store.Get(kFireJumpOn) || target > MAX_DOVE_COUNT) return 0;
  if (target < MAX_DOVE_COUNT && store.Get(kMutantFound(kLongJumpMutant)) &&
      random.Int(0, 100) < kLongJumpPercent) {
    ++target;
  }
  if (!store.Get(kDoveFound(target))) return 0;

  // In beaver time the hamster is too busy dancing for his bonus, unless a mutant has taught him.
  int bonus = modifiers.hamsterPercent;
  if (isBeaverTime) {
    bonus = store.Get(kMutantFound(kDancingHamsterMutant)) ? bonus + kDancingHamsterBonus : 0;
  }
  // The draw is 1 to 100 and must be below the sum, so a sum of 30 wins on 29 of the draws.
  return random.Int(1, 101) < SaturatingAdd(store.Get(kFireJumpPercent), bonus) ? target : 0;
}

bool DrawMutant(int level, const Modifiers& modifiers, Random& random) {
  const int perMille = SeasonOf(level) == SEASON::_1
                           ? modifiers.mutantPercent
                           : modifiers.Season2Dove_mutantPer +
                                 modifiers.Season2Dove_mutantPer_AddUpgrade +
                                 modifiers.Season2Dove_mutantPer_AddMutant;
  // The chance is doubled here: a sum of 5 gives 10 in 1000.
  return random.Int(0, 1000) < 2 * perMille;
}

}  // namespace featherfield
