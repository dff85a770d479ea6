/*
 * Builds one-shot picture effects out of tweened sprites: smoke and fire lay two rings of flying
 * pieces over each other, while the heart is a single picture that swells in steps.
 */
#include "scenes/world/particles.h"

#include "platform/scene/sprite.h"
#include "scenes/kit/theme.h"

namespace featherfield {
namespace {

struct Ring {
  const char* picture;
  int count;
  float size;    // A piece's scale when it sets out.
  float radius;  // How far the pieces fly.
  float rise;
  float seconds;
  float firstDegrees = 90;
};

// The pieces shrink away and do not fade: that suits the flat look, and is cheaper to draw.
void AddRing(Node& burst, const Ring& ring) {
  for (int i = 0; i < ring.count; ++i) {
    // Spreads the pieces evenly round the circle: five from 90 stand at 90, 162, 234, 306 and 378,
    // which is 18 again.
    const float degrees =
        ring.firstDegrees + 360 * static_cast<float>(i) / static_cast<float>(ring.count);
    const Vec2 direction = Transform::Of({}, Uniform(1), degrees).xAxis;
    Node& piece = burst.AddChild("Piece");
    piece.Add<Sprite>(ring.picture, kParticleOrder);
    // They set out a third of the way, so smoke of radius 0.7 starts about 0.23 from the centre.
    piece.position = direction * (ring.radius / 3);
    piece.scale = Uniform(ring.size);
    piece.Animate().MoveLocal(direction * ring.radius + Vec2{0, ring.rise}, ring.seconds);
    // Both tweens last equally long, so a piece vanishes as it arrives. The burst node itself
    // stays.
    piece.Animate().ScaleTo(0, ring.seconds, Ease::kInQuad).ThenDestroy();
  }
}

}  // namespace

Node& BuildSmoke(Node& parent) {
  Node& burst = parent.AddChild("Smoke");
  AddRing(burst, {"effects/smoke", 5, 0.6f, 0.7f, 0.1f, 0.4f});
  AddRing(burst, {"effects/feather", 2, 0.7f, 0.9f, 0.5f, 0.6f, 20});
  return burst;
}

Node& BuildFire(Node& parent) {
  Node& burst = parent.AddChild("Fire");
  AddRing(burst, {"effects/flame", 6, 0.7f, 0.75f, 0.5f, 0.6f});
  AddRing(burst, {"effects/sparkle", 4, 0.6f, 1.2f, 0.3f, 0.7f, 45});
  return burst;
}

Node& BuildHeart(Node& parent) {
  Node& spot = parent.AddChild("Heart");
  Node& heart = spot.AddChild("Picture");
  heart.Add<Sprite>("effects/heart", kParticleOrder);
  heart.position.y = 0.75f;
  heart.scale = {};
  // The steps take 0.8 seconds in all, and the scale rests at 1.1.
  heart.Animate().ScaleTo(1, 0.2f, Ease::kOutBack).ScaleTo(0.8f, 0.3f).ScaleTo(1.1f, 0.3f);
  return spot;
}

}  // namespace featherfield
