#include <algorithm>

#include "core/hub/prefs.h"
#include "scenes/main/main_scene.h"
#include "shell/guide/tip.h"

namespace featherfield {
namespace {

// The field reaches down to the row of buttons, so its lowest doves walk under the tip. While one
// is there, the tip fades and lets it show through.
class SeeThroughOverDoves : public GameComponent {
 public:
  explicit SeeThroughOverDoves(const Node& bubble) : bubble_(bubble) {}

 private:
  void OnEnable() override { node().opacity = 1; }
  void Update() override {
    constexpr Vec2 kDoveSize{1.0f, 0.9f};  // World units, about a dove's middle.
    constexpr float kSeeThrough = 0.4f;
    constexpr float kFadePerSecond = 4;
    const Rect area = bubble_.ToWorld().Bounds(bubble_.Size());
    const bool isOverDove = std::ranges::any_of(PF().doveList, [&](const Handle<Node>& dove) {
      return dove && dove->activeInHierarchy() &&
             area.Overlaps(Rect::Around(dove->WorldPosition(), kDoveSize));
    });
    const float step = kFadePerSecond * DeltaTime();
    const float target = isOverDove ? kSeeThrough : 1;
    node().opacity += std::clamp(target - node().opacity, -step, step);
  }

  const Node& bubble_;  // Below its own node.
};

}  // namespace

void BuildTipBubble(MainScene& scene) {
  Tip& tip = scene.Add<Tip>();
  Node& node = scene.fieldCanvas.AddHiddenChild(
      "Tip", {Stretch(24), Bottom(kTabBarHeight + 166, kButtonSize)});
  tip.tipObj = node;

  // Doves can be picked up through it; only its cross takes the pointer.
  Node& bubble = Plate(node, kCard, {Stretch(0, 112), Center(88)}).node();
  bubble.ignoresPointer = true;
  Picture(bubble, "icons/info", {Left(16, 56), Center(56)});
  tip.tutoText = Label(bubble, "", Plain(27).Aligned(Align::kStart), {Stretch(84, 18), Stretch(8)});
  RoundButton(node, "icons/close", {Right(0, kButtonSize), Stretch()}, BIND(tip, TipEnd));
  node.Add<SeeThroughOverDoves>(bubble);
}

}  // namespace featherfield
