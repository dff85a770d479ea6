#include "scenes/main/main_scene.h"
#include "shell/guide/tip.h"

namespace featherfield {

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
}

}  // namespace featherfield
