#pragma once

#include <string>

#include "platform/scene/animator.h"
#include "platform/scene/node.h"
#include "platform/scene/sprite.h"
#include "platform/widgets/image.h"

// The creatures that stand along a field's back edge, and their gauges.

namespace featherfield {

inline constexpr float kEdgeHeight = 4.5f;  // Below the buttons at the top of a 9:16 screen.

// Where the one at `place`, of `places` from the left, stands about its field's origin.
// `fieldReach` is half the field's width.
Vec2 EdgePlace(int place, int places, float fieldReach);

// The picture of a creature at rest: "creatures/owl_evolved_idle_0".
std::string CreaturePortrait(const std::string& art, bool evolved);

struct CreatureLook {
  Node& node;  // Move, mirror, show and hide this.
  Sprite& sprite;
  // On `node`. It loops the clips "idle" and "work", beginning with "idle"; the caller adds the
  // transitions. It is evolved while the integer "level" is 1.
  Animator& animator;
  std::string art;

  // One more clip, of the frames of `pose` ("idle" or "work") in turn, for the caller to add.
  Animator::Clip Frames(std::string name, std::string pose, float frameSeconds, float seconds,
                        std::string next) const;
  // It works while that bool of the animator is set, and idles otherwise.
  void WorkWhile(const std::string& parameter) const;
};

// `art` begins the names of its pictures, such as "owl".
CreatureLook AddCreature(Node& parent, std::string art);

// A small bar in the world, centred on a node of its own.
struct Gauge {
  Node& node;
  Image& fill;
};
// Under the feet of what stands at `parent`.
Gauge AddGauge(Node& parent, Color color);

}  // namespace featherfield
