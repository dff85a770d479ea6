#pragma once

#include <cstdint>

namespace featherfield {

// What upgrades, mutant abilities and background sets change about the rules. None of it is saved:
// every main scene begins with these values and applies what the player owns, once. Times are in
// seconds.
struct Modifiers {
  // Season-1 income.
  std::int64_t coinPlus = 0;  // Feathers added to every peck.
  int secondPercent = 0;      // The golden-feather upgrade's bonus, in whole percents.
  int factoryPercent = 0;     // The feather treasures' bonus, in whole percents.

  // Season-1 doves.
  int maxCountPlus = 0;      // Extra room on the field.
  int mutantPercent = 5;     // Per mille, and counted twice.
  int hamsterPercent = 0;    // Added to the chance of a fire jump.
  int foodPercent = 0;       // Levels added, on a coin flip, to a dove that hatches.
  float doveBuyMinus = 0;    // The fraction taken off dove prices.
  int doveBuyUpPercent = 0;  // The chance that a bought dove is one level higher.

  // The egg.
  std::int64_t eggCoin = 100;  // The factor of its feather reward.
  int eggTimeMinus = 0;
  int eggDiaPercent = 1;  // A draw from 1 to 100 below it pays 20 diamonds, not 10.

  // The feeder and the season-1 creatures.
  float foodAutoMinus = 0;
  int autoFoodDoublePercent = 0;
  int allCoolTime = 0;  // Taken off every creature's cool-down.
  int cupidMinus = 0;
  int cupidDoublePercent = 0;
  int mimicCoolTime = 0;
  int mimicPercent = 0;    // The chance that the chest pays double.
  int beaverTimePlus = 5;  // The length of a beaver time.
  float beaverEatSpeed = 0.1f;

  // Burning.
  float Burning_pricePer = 1;
  int Burning_plusTime = 0;

  // Adverts, attendance and the merge game.
  int adsDouble = 600;  // How long double feathers last.
  int SliverCoin_adsDouble = 600;
  int adsDia = 0;
  int AttendanceCheck_diaPlus = 0;
  float minigameTime = 40;

  // Season-2 doves. The mutant chances and the double-up are per mille.
  std::int64_t SilverCoin_count = 0;  // Silver feathers added to every peck.
  int Season2Dove_doveMaxCount_plus = 0;
  int Season2Dove_doveBuyUpgradePer = 0;
  int Season2Dove_mutantPer = 10;
  int Season2Dove_mutantPer_AddMutant = 0;
  int Season2Dove_mutantPer_AddUpgrade = 0;
  int Season2DoubleUpChance = 0;
  int GoldFeatherNoCostChance = 0;

  // The season-2 creatures.
  float Basic_timerDiscount = 0;  // Taken off all three cool-downs.
  float Season2Larva_timerDiscount = 0;
  float Season2Owl_timerDiscount = 0;
  float Season2Vulture_timerDiscount = 0;
  float Season2Larva_plusPercent = 0;   // The chance of a second larva.
  int Basic_doublePercentage = 0;       // The chance that the owl pays double.
  int Basic_plusFeatherPercentage = 0;  // The chance that the nest bird brings one more.
};

}  // namespace featherfield
