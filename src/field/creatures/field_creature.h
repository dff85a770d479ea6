#pragma once

#include <optional>

#include "core/game_component.h"
#include "field/creatures/creature_table.h"
#include "platform/scene/animator.h"
#include "platform/widgets/image.h"

namespace featherfield {

// What the four season-1 creatures share: levels, and a body on the field that shows once hired.
class FieldCreature : public GameComponent {
 public:
  Handle<Animator> animator;  // On the body's node, which carries the gauge too.
  Handle<Image> gauge;        // The hamster has none.

  const CreatureTable& table() const { return *table_; }
  int Level() const { return table().Level(store()); }

  // Shows the body if the creature is hired, in the look of its level.
  void ShowBody();
  // A level has been paid for and stored.
  virtual void OnLevelBought() {}

 protected:
  explicit FieldCreature(Creature creature) : creature_(creature) {}

  // The level's cool-down in seconds, less that discount and the one that every creature has.
  int CoolTime(int ownDiscount) const;
  // Adds a second to the stored count and fills the gauge. Answers whether the wait is over.
  bool CountSecond(const SaveKey<int>& count, int coolTime);
  bool IsSeason1Shown() const { return ShownSeason() == SEASON::_1; }

 private:
  void Awake() override;
  // The counts are written every second and saved only with something else.
  void OnDisable() override { store().Save(); }

  Creature creature_;
  std::optional<CreatureTable> table_;
};

}  // namespace featherfield
