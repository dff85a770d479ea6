/*
 * Sets up what the mini game scenes have in common: the layers of nodes, the backdrop, sound, dove
 * dragging, the back key and floating numbers. The constructor builds the layers; OnBack and
 * AddSoundSwitches then add components to `managers` that look at the input or the saved settings
 * every frame.
 */
#include "scenes/games/game_stage.h"

#include <utility>

#include "core/save_keys.h"
#include "platform/scene/sprite.h"
#include "scenes/world/dove_look.h"
#include "shell/pop_up.h"

namespace featherfield {
namespace {

class BackKey : public Component {
 public:
  Actions withoutPopup;

 private:
  void Update() override {
    if (!runtime().input().back) return;
    // An open popup takes the key, so the scene's own action runs when none is in front.
    const PopUp* front = PopUp::Frontmost(runtime());
    (front ? front->onBack : withoutPopup).Run();
  }
};

class SoundSwitchLooks : public Component {
 public:
  SoundSwitchLooks(Node& music, Node& effects) : music_(music), effects_(effects) {}

 private:
  void Update() override {
    constexpr float kOffOpacity = 0.45f;
    // Read from the save each frame, so the look follows the setting wherever it is changed.
    music_->opacity = store().Get(kMusicOn) ? 1 : kOffOpacity;
    effects_->opacity = store().Get(kEffectsOn) ? 1 : kOffOpacity;
  }

  Handle<Node> music_;
  Handle<Node> effects_;
};

}  // namespace

// `sound` and `hand` are made from `managers`, so the class must declare `managers` before them:
// members are initialised in declaration order.
GameStage::GameStage(Node& root, std::string backdrop, float bottom, float top)
    : managers(root.AddChild("Managers")),
      doves(root.AddChild("Doves")),
      amounts(root.AddCanvas("AmountCanvas", kAmountOrder, Node::Space::kWorldCanvas)),
      hud(root.AddCanvas("FrameCanvas", kFrameCanvas)),
      popups(root.AddCanvas("PopupCanvas", kPopupCanvas)),
      effects(root.AddCanvas("EffectCanvas", kEffectCanvas)),
      sound(managers.Add<SoundManager>()),
      hand(managers.Add<DoveDrag>(bottom, top)) {
  root.AddChild("Back").Add<Sprite>(std::move(backdrop), kBackgroundOrder);
  AddDoveManager(doves);
  effects.ignoresPointer = true;
}

void GameStage::OnBack(Action action) const {
  // A second call would add a second BackKey, and both actions would run.
  managers.Add<BackKey>().withoutPopup.Add(std::move(action));
}

void GameStage::AddSoundSwitches(Place music, Place effects) const {
  Node& musicSwitch = RoundButton(hud, "icons/music", music, BIND(sound, BGMBtn)).node();
  // `effects` is the place passed in here, which hides the canvas of the same name.
  Node& effectsSwitch = RoundButton(hud, "icons/sound", effects, BIND(sound, SFXBtn)).node();
  managers.Add<SoundSwitchLooks>(musicSwitch, effectsSwitch);
}

void FloatText(Node& canvas, std::string text, Color color, Vec2 world) {
  SendUp(FloatingLabel(canvas, std::move(text), color, world).node());
}

Text& FloatingLabel(Node& canvas, std::string text, Color color, Vec2 world) {
  Text& label = Label(canvas, std::move(text), Outlined(52, color).Unwrapped(), Centered(400, 80));
  label.node().SetWorldPosition(world);
  return label;
}

void SendUp(Node& label) {
  // The label is destroyed at the end, so a caller must let go of it.
  label.Animate()
      .MoveTo(label.WorldPosition() + Vec2{0, 1.4f}, 0.5f)
      .FadeTo(0, 0.15f)
      .ThenDestroy();
}

}  // namespace featherfield
