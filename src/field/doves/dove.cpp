/*
 * Names a dove and shows it through two sprites, standing and pecking, one of them scaled to 0.
 * The node's name holds the dove's number, and both the dressing and DoveEat read it back from
 * there.
 */
#include "field/doves/dove.h"

#include "core/tables/dove_data.h"
#include "field/doves/dove_eat.h"

namespace featherfield {

void Dove::Initialize(int doveNumber, Field_TYPE type) {
  // Must come first, since the calls below take the number from the name.
  node().name = DoveName(doveNumber);
  Dress(false);
  Paradise_Animation(false);
  node().Get<DoveEat>()->Basic_Initialize(type);
}

void Dove::Basic_Mutant() { Dress(store().Get(kMutantLook(NameCut(node().name)))); }

void Dove::Dress(bool mutant) {
  const int number = NameCut(node().name);
  Basic_doveSprite0->picture = DovePicture(number, DovePose::kStanding, mutant);
  Basic_doveSprite1->picture = DovePicture(number, DovePose::kPecking, mutant);
}

void Dove::Basic_Animation(bool eat) {
  Basic_doveSprite0->node().scale = Uniform(eat ? 0 : 1);
  Basic_doveSprite1->node().scale = Uniform(eat ? 1 : 0);
}

void Dove::Paradise_Animation(bool eat) {
  Paradise_eatAni->SetActive(eat);
  Basic_Animation(eat);
}

}  // namespace featherfield
