#pragma once

#include "core/game_component.h"
#include "platform/scene/sprite.h"

namespace featherfield {

enum class Field_TYPE {
  IN_GAME,    // On a field of the main scene: pecks, wanders and earns.
  TITLE,      // On the start screen: pecks and wanders for show.
  MINIGAME0,  // In a mini game, which moves it itself.
};

// What a dove looks like. Its node is named "DOVE" and its number.
class Dove : public GameComponent {
 public:
  Handle<Sprite> Basic_doveSprite0;  // Standing.
  Handle<Sprite> Basic_doveSprite1;  // Pecking.
  Handle<Node> Paradise_eatAni;      // The crumbs that fly in the feather-bar challenge.

  // Once, right after the dove is made: names it, dresses it and sets it going.
  void Initialize(int doveNumber, Field_TYPE type);
  // Puts on the mutant look or the plain one, as the player has chosen for this level.
  void Basic_Mutant();

  void Basic_Animation(bool eat);
  void Paradise_Animation(bool eat);

 private:
  void Dress(bool mutant);
};

}  // namespace featherfield
