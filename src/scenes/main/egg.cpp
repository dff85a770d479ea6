/*
 * Builds the lucky egg: its body on season 1's field, its animations, the reward pictures and the
 * popup that offers an advert. A press on the collider goes to Egg::Crack, and the animator reacts
 * to two parameters, isTouch for a shake and isStart for hatching. The pictures are stored by kind
 * of reward, in the order of kRewardIcons. Sprite and animator must be set on the egg before
 * Animate uses them.
 */
#include "field/egg/egg.h"

#include <cmath>

#include "online/adverts/ad_mob.h"
#include "scenes/main/main_scene.h"

namespace featherfield {
namespace {

constexpr int kCrackStages = 4;
constexpr const char* kRewardIcons[] = {"icons/feather", "icons/diamond"};  // By Currency.

// Gives the egg four clips that pose the shell by scale and angle. The clips keep a reference to
// the shell, so it must live as long as the animator. While idle it swings for 0.6 of 1.6 seconds:
// 0.6 * 21 = 12.6 is almost exactly two full turns of the sine, so it comes to rest near 0 degrees
// without a jump.
void Animate(Egg& egg, Node& shell) {
  constexpr float kAppearSeconds = 0.4f;
  constexpr float kShakeSeconds = 0.25f;
  constexpr float kHatchSeconds = 0.3f;
  const auto pose = [&shell](float scale, float degrees) {
    shell.scale = Uniform(scale);
    shell.rotation = degrees;
  };

  Animator& animator = *egg.anim;
  // Grows from nothing past full size and back, and calls AniStart at its very start.
  animator.AddClip({.name = "appear",
                    .seconds = kAppearSeconds,
                    .pose = [=](float t) { pose(Eased(Ease::kOutBack, t / kAppearSeconds), 0); },
                    .next = "idle",
                    .events = {{0, BIND(egg, AniStart)}}});
  // It wobbles now and then, to be noticed among the doves.
  animator.AddClip({.name = "idle",
                    .seconds = 1.6f,
                    .pose = [=](float t) { pose(1, t < 0.6f ? 12 * std::sin(t * 21) : 0); },
                    .next = "idle"});
  animator.AddClip({.name = "shake",
                    .seconds = kShakeSeconds,
                    .pose = [=](float t) { pose(Lerp(1.2f, 1, t / kShakeSeconds), 0); },
                    .next = "idle"});
  // Swaps in the open shell and shrinks from 1.4 to 1. Setting the picture in the pose ties it to
  // the clip, at the price of repeating it on each call.
  animator.AddClip({.name = "hatch", .seconds = kHatchSeconds, .pose = [=, &shell](float t) {
                      shell.Get<Sprite>()->picture = "egg/open";
                      pose(Lerp(1.4f, 1, Eased(Ease::kOutQuad, t / kHatchSeconds)), 0);
                    }});
  animator.AddTransition("", "hatch", Animator::WhenBool("isStart", true));
  // Shake is in the list so that quick taps restart it; hatch is not, so a tap cannot send an
  // opened egg back to shaking.
  for (const char* from : {"appear", "idle", "shake"}) {
    animator.AddTransition(from, "shake", Animator::OnTrigger("isTouch"));
  }
}

void BuildOffer(MainScene& scene, Egg& egg) {
  const Frame offer = Dialog(scene.popupCanvas, scene.Term("행운의 알"), 620);
  egg.popup = offer.node;
  Spin(Picture(offer.body, "effects/rays", {Center(320), Top(-10, 320)}).node(), 12);
  // The pictures lie on the same spot, one for each kind, for the egg to choose between.
  for (std::size_t kind = 0; kind < egg.looks.size(); ++kind) {
    egg.looks[kind].popupImage =
        Picture(offer.body, kRewardIcons[kind], {Center(190), Top(55, 190)}).node();
  }
  egg.popupText = Label(offer.body, "", Outlined(60), {Stretch(), Top(290, 84)});
  Label(offer.body, scene.Term("광고를 보고 선물을 받을까요?"), Plain(36),
        {Stretch(), Top(380, 100)});
  DialogButton(offer, 0, 2, kCreamButton, scene.Term("괜찮아요"), BIND(egg, PopupActiveNo));
  // This button carries two actions: the advert service's, and the egg's own, added afterwards.
  DialogButton(offer, 1, 2, kLeafButton, scene.Term("광고 보기"),
               BIND(scene.Get<AdMob>(), OnAdEggBtnClick))
      .onClick.Add(BIND(egg, PopupActive));
}

}  // namespace

void BuildEgg(MainScene& scene) {
  Egg& egg = scene.Add<Egg>();
  scene.hub.EG = egg;
  // Fills the list with egg/stage_0 to egg/stage_3, in the order of cracking.
  for (int stage = 0; stage < kCrackStages; ++stage) {
    egg.eggImageArr.push_back("egg/stage_" + std::to_string(stage));
  }

  Node& node = scene.FieldNode(SEASON::_1).AddHiddenChild("EGG");
  egg.eggPrefab = node;
  egg.sp = node.AddChild("Shell").Add<Sprite>();
  egg.coll = node.Add<Collider>(0);
  egg.coll->onPress.Add(BIND(egg, Crack));
  egg.anim = node.Add<Animator>();
  Animate(egg, egg.sp->node());

  egg.eggTextPrefab = scene.amountCanvas.AddHiddenChild("EggAmount");
  egg.eggText =
      Label(*egg.eggTextPrefab, "", Outlined(48, kSun).Unwrapped(), {Center(400), Center(64, 40)});
  // Must keep the order of kRewardIcons, or a reward would fly to the wrong counter. Both arrays
  // have two entries and are indexed by `looks`, so a third look needs a third entry in each.
  const Handle<Node> counters[] = {scene.featherIcon, scene.diamondIcon};
  for (std::size_t kind = 0; kind < egg.looks.size(); ++kind) {
    egg.looks[kind].startPos =
        Picture(scene.effectCanvas, kRewardIcons[kind], Centered(106, 106)).node();
    egg.looks[kind].startPos->SetActive(false);
    egg.looks[kind].finishPos = counters[kind];
  }
  BuildOffer(scene, egg);
}

}  // namespace featherfield
