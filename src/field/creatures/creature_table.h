#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/services/save_key.h"

// The four season-1 creatures as data: their levels, and what their cards say.

namespace featherfield {

class Localization;
class Resources;
class SaveStore;

enum class Creature { kCupid, kMimic, kBeaver, kHamster };
inline constexpr std::array kCreatures{Creature::kCupid, Creature::kMimic, Creature::kBeaver,
                                       Creature::kHamster};

// 0 until the creature is hired.
inline constexpr SaveKey<int> kCupidLevel{"cupidPRICE", 0};
inline constexpr SaveKey<int> kMimicLevel{"mimicPRICE", 0};
inline constexpr SaveKey<int> kBeaverLevel{"beaverPRICE", 0};
inline constexpr SaveKey<int> kHamsterLevel{"magicPRICE", 0};
// Seconds counted toward the creature's next turn.
inline constexpr SaveKey<int> kCupidSeconds{"CupidSaveTime", 0};
inline constexpr SaveKey<int> kMimicSeconds{"MimicSaveTime", 0};
inline constexpr SaveKey<int> kBeaverSeconds{"BeaverSaveTime", 0};
inline constexpr SaveKey<bool> kMimicOpening{"IsMimicOpen", false};

// One level of a creature.
struct Item_NPCData {
  std::string Basic_name;  // Picks the look.
  int Basic_dia = 0;       // The price of reaching it.
  int Basic_time = 0;      // Seconds of cool-down; for the hamster, a chance in percent.
};

class CreatureTable {
 public:
  CreatureTable(Creature creature, const Resources& resources);

  const SaveKey<int>& LevelKey() const;
  int TopLevel() const { return static_cast<int>(rows_.size()); }
  // The stored level, kept from 0 to the top.
  int Level(const SaveStore& store) const;
  // From level 1 up.
  const Item_NPCData& Row(int level) const { return rows_.at(level - 1); }
  bool IsEvolved(int level) const;

  std::string Title(int level, Localization& words) const;
  // Two lines: the value now and next, and what the creature does.
  std::string Description(int level, Localization& words) const;

 private:
  Creature creature_;
  std::vector<Item_NPCData> rows_;
};

}  // namespace featherfield
