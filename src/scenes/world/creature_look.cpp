/*
 * Gives a creature its sprite, its two looping clips and, if wanted, a gauge. AddCreature makes
 * the nodes and registers "idle" and "work"; WorkWhile then lets a bool parameter of the animator
 * switch between them. Each clip picks its picture by name from the art, the level and the time.
 */
#include "scenes/world/creature_look.h"

#include <utility>

#include "field/doves/sorting.h"
#include "scenes/kit/kit.h"

namespace featherfield {
namespace {

constexpr float kCreatureSize = 0.76f;
constexpr float kIdleFrameSeconds = 0.6f;
constexpr float kWorkFrameSeconds = 0.25f;

// For example, "beaver", not evolved, "idle" and 0 give "creatures/beaver_idle_0".
std::string PictureOf(const std::string& art, bool evolved, const std::string& pose, int frame) {
  return "creatures/" + art + (evolved ? "_evolved_" : "_") + pose + "_" + std::to_string(frame);
}

}  // namespace

Vec2 EdgePlace(int place, int places, float fieldReach) {
  const float reach = fieldReach - 0.2f;
  // Spreads the places evenly from -1 to 1: of three, they get -1, 0 and 1. A single place would
  // divide by zero, so the next line puts it at 0 instead.
  const float across = (static_cast<float>(place) / static_cast<float>(places - 1)) * 2 - 1;
  return {places > 1 ? reach * across : 0, kEdgeHeight};
}

std::string CreaturePortrait(const std::string& art, bool evolved) {
  return PictureOf(art, evolved, "idle", 0);
}

Animator::Clip CreatureLook::Frames(std::string name, std::string pose, float frameSeconds,
                                    float seconds, std::string next) const {
  // The lambda holds a copy of the look, because the clip outlives the local object in
  // AddCreature; the copy still refers to the same sprite and animator.
  return {.name = std::move(name),
          .seconds = seconds,
          .pose =
              [look = *this, pose = std::move(pose), frameSeconds](float time) {
                // The level is read each time, so an evolved creature changes its pictures without
                // new clips. With frames of 0.25 s, a time of 0.3 gives frame 1 and 0.5 gives
                // frame 0 again.
                look.sprite.picture = PictureOf(look.art, look.animator.GetInt("level") == 1, pose,
                                                static_cast<int>(time / frameSeconds) % 2);
              },
          .next = std::move(next)};
}

void CreatureLook::WorkWhile(const std::string& parameter) const {
  animator.AddTransition("idle", "work", Animator::WhenBool(parameter, true));
  animator.AddTransition("work", "idle", Animator::WhenBool(parameter, false));
}

CreatureLook AddCreature(Node& parent, std::string art) {
  Node& node = parent.AddChild(art);
  Node& body = node.AddChild("Body");
  // The scale is on the body alone, so other children of the creature's node keep their size.
  body.scale = Uniform(kCreatureSize);
  // Braces evaluate from left to right, so `art` is read for the portrait before it is moved into
  // the last field.
  CreatureLook look{node,
                    body.Add<Sprite>(CreaturePortrait(art, false), SortingOrderAt(kEdgeHeight)),
                    node.Add<Animator>(), std::move(art)};
  // Each clip lasts two frames and names itself as the next, so it repeats until a transition from
  // WorkWhile leaves it.
  look.animator.AddClip(
      look.Frames("idle", "idle", kIdleFrameSeconds, 2 * kIdleFrameSeconds, "idle"));
  look.animator.AddClip(
      look.Frames("work", "work", kWorkFrameSeconds, 2 * kWorkFrameSeconds, "work"));
  return look;
}

Gauge AddGauge(Node& parent, Color color) {
  Node& node = parent.AddChild("Gauge");
  node.position = {0, -0.66f};
  node.scale = Uniform(0.7f);  // A bar's round ends need more height than a gauge has.
  // One above the order of the creatures' sprites, so that the gauge is drawn over them.
  Node& canvas =
      node.AddCanvas("Canvas", SortingOrderAt(kEdgeHeight) + 1, Node::Space::kWorldCanvas);
  return {node, Bar(canvas, color, Centered(160, 32))};
}

}  // namespace featherfield
