/*
 * Assembles a dove as an outer node, which carries the components and the collider, around an
 * inner body with the pictures, and makes that builder the template of the manager it sets up.
 */
#include "scenes/world/dove_look.h"

#include "field/doves/sorting.h"
#include "platform/scene/collider.h"
#include "scenes/kit/kit.h"
#include "scenes/world/particles.h"

namespace featherfield {

Node& BuildDove(Node& parent) {
  constexpr float kRadius = 0.6f;
  constexpr float kSize = 1.08f;

  Node& node = parent.AddChild("Dove");
  // A node of its own, so that the rules can move, mirror and stop the dove while it pops up.
  Node& body = node.AddChild("Body");
  // Half size at first, then 1.08 within a quarter of a second; the collider is on the outer node.
  body.scale = Uniform(kSize / 2);
  body.Animate().ScaleTo(kSize, 0.25f, Ease::kOutBack);

  Dove& dove = node.Add<Dove>();
  dove.Basic_doveSprite0 = body.AddChild("sprite_0").Add<Sprite>();
  dove.Basic_doveSprite1 = body.AddChild("sprite_1").Add<Sprite>();
  dove.Paradise_eatAni = node.AddHiddenChild("eatAni");
  dove.Paradise_eatAni->position = {-0.65f, -0.35f};
  dove.Paradise_eatAni->scale = Uniform(0.6f);
  dove.Paradise_eatAni->Add<Sprite>("effects/sparkle", kParticleOrder);

  // The argument adds DoveEat before Sorting is built from it.
  node.Add<Sorting>(dove, node.Add<DoveEat>());
  node.Add<Collider>(kRadius);
  return node;
}

DoveManager& AddDoveManager(Node& node) {
  DoveManager& manager = node.Add<DoveManager>();
  manager.doveTemplate = BuildDove;
  manager.paticle = BuildSmoke;
  return manager;
}

}  // namespace featherfield
