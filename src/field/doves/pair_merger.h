#pragma once

#include <array>
#include <optional>

#include "core/game_component.h"

namespace featherfield {

// The automatic merge of the cupid and of burning mode: two equal doves fly together under a heart
// and merge where they meet. Until then they are two doves like any others, on the hub's list and
// in the stored counts, so a save, a cloud copy or a quit in mid-flight loses neither.
class PairMerger : public GameComponent {
 public:
  static constexpr float kCupidFlightSeconds = 1;

  Prefab HeartPos;

  // Sends off the two oldest doves of the lowest season-1 level that has two, final doves aside,
  // and by the cupid's double chance a second pair. Answers whether there was a pair.
  bool MergeLowestPair(float flightSeconds);

 private:
  using Pair = std::array<Handle<Node>, 2>;

  // Marks the pair that it answers, so that nothing else picks or moves those doves.
  std::optional<Pair> ClaimLowestPair();
  void DoveListDouble();
  Routine doveDelete(Pair pair, float flightSeconds);
};

}  // namespace featherfield
