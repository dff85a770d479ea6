#pragma once

#include "core/game_component.h"
#include "field/doves/dove.h"
#include "field/doves/dove_eat.h"

namespace featherfield {

// What stands lower on the screen draws in front.
inline int SortingOrderAt(float worldY) { return static_cast<int>(-100 * worldY); }

// Keeps a dove's two pictures in that order. The one in the player's hand is over all the rest.
class Sorting : public GameComponent {
 public:
  // Both are components of the same node.
  Sorting(const Dove& dove, const DoveEat& eat) : dove_(dove), eat_(eat) {}

 private:
  void Awake() override { OrderZ(); }
  void Update() override { OrderZ(); }

  void OrderZ() {
    constexpr int kHeldOrder = 900;
    const int order = eat_.isTouch ? kHeldOrder : SortingOrderAt(node().WorldPosition().y);
    dove_.Basic_doveSprite0->sortingOrder = dove_.Basic_doveSprite1->sortingOrder = order;
  }

  const Dove& dove_;
  const DoveEat& eat_;
};

}  // namespace featherfield
