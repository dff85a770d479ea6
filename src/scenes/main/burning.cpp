/*
 * Builds the burning event's flames, its round button on the field and the popup where burning is
 * bought. The Burning component receives the nodes and texts that it drives, while Panels opens
 * and closes the popup. The buy button reports each change of the pointer to Burning, which lets a
 * held press go on buying.
 */
#include "field/burning/burning.h"

#include "scenes/main/main_scene.h"
#include "shell/panels.h"

namespace featherfield {
namespace {

// Flames flicker up both sides of the screen, clear of the doves.
Node& BuildFlames(MainScene& scene) {
  constexpr int kFlamesASide = 7;
  constexpr float kSpacing = 140;
  // Two nodes, since two things decide whether flames are seen: the outer one follows the season,
  // and the inner one is Burning's to switch. With a single node they would overrule each other.
  Node& season1 = scene.OnlyIn(SEASON::_1, scene.fieldCanvas.AddChild("Burning", Whole()));
  Node& flames = season1.AddHiddenChild("Flames", Whole());
  flames.ignoresPointer = true;
  for (int i = 0; i < kFlamesASide; ++i) {
    // Seven flames climb each side, from 490 below the middle to 490 - 6 * 140 = -350, which is
    // above it.
    const Span height = Center(104, 490 - kSpacing * static_cast<float>(i));
    // Three periods in turn, 0.4, 0.47 and 0.54 seconds, keep neighbouring flames out of step.
    const float flickerSeconds = 0.4f + 0.07f * static_cast<float>(i % 3);
    for (const Span side : {Left(-14, 86), Right(-14, 86)}) {
      Pulse(Picture(flames, "effects/flame", {side, height}).node(), 1.25f, flickerSeconds);
    }
  }
  return flames;
}

void BuildPopup(MainScene& scene, Burning& burning, Panels& panels) {
  const Frame popup = scene.AddPopup(PANEL_NAME::POP_UP__BURNING, "버닝", 660);
  popup.node.Add<BurningPopup>();
  CloseButton(popup, BIND(panels, BurningAcativePanel));
  Spin(Picture(popup.body, "effects/rays", {Center(300), Top(-10, 300)}).node(), 12);
  Pulse(Picture(popup.body, "icons/fire", {Center(190), Top(40, 190)}).node(), 1.08f, 0.8f);
  // The second text in this list, after the round button's. Both show the remaining time.
  burning.burningTimeText.emplace_back(
      Label(popup.body, "", Outlined(52).Unwrapped(), {Center(400), Top(212, 72)}));
  Label(popup.body, scene.Term("버닝 중에는 먹이가 공짜로 쏟아지고\n둘기들이 저절로 합쳐져요!"),
        Plain(38), {Stretch(), Top(290, 120)});
  burning.holdHint = Label(popup.body, scene.Term("버튼을 누르고 있으면 계속 구매해요."),
                           Plain(30, kPlum), {Stretch(), Top(430, 70)})
                         .node();

  // The press action is left empty because a click is reported once, on release. Holding needs the
  // four events bound below, including the pointer leaving and entering again.
  Button& buy = PushButton(popup.body, kLeafButton, {Center(480), Bottom(0, 132)}, {});
  constexpr Span kLine = Stretch(6, 18);
  burning.gainText = Label(*buy.face, "", Outlined(46).Unwrapped(), {Left(30, 210), kLine});
  Picture(*buy.face, "icons/diamond", {Right(150, 68), Center(68, -6)});
  burning.Burning_priceText = Label(*buy.face, "", Outlined(46), {Right(40, 110), kLine});
  buy.onPress.Add(BIND(burning, Burning_OnButtonDown));
  buy.onRelease.Add(BIND(burning, Burning_OnButtonUp));
  buy.onEnter.Add(BIND(burning, Burning_Enter));
  buy.onLeave.Add(BIND(burning, Burning_Exit));
}

}  // namespace

void BuildBurning(MainScene& scene) {
  Burning& burning = scene.Add<Burning>();
  Panels& panels = scene.Get<Panels>();
  burning.flames = BuildFlames(scene);

  Button& button = RoundButton(*scene.Panel(PANEL_NAME::ON_OFF__BTNS), "icons/fire",
                               {Right(24, 112), Bottom(kTabBarHeight + 20, 112)},
                               BIND(panels, BurningAcativePanel));
  scene.OnlyIn(SEASON::_1, button.node());
  burning.burningTimeText.emplace_back(
      Label(*button.face, "", Outlined(36).Unwrapped(), {Stretch(-8), Bottom(-12, 46)}));
  BuildPopup(scene, burning, panels);
}

}  // namespace featherfield
