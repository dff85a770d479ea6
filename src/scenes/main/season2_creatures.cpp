/*
 * Builds the larvas, the owl and the vulture of the season 2 field, each with its reward popup and
 * a row in the shop. NPC_Manager is added first, since the builders store their creatures in it
 * and the shop rows send purchases back to it. The creatures' groups start hidden. Part of the
 * behaviour lives in the animators: the owl's clips follow its press node and `motion`, while the
 * vulture's clips call its component as they play.
 */
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

#include "field/season2_creatures/npc_manager.h"
#include "scenes/main/main_scene.h"
#include "scenes/world/creature_look.h"

namespace featherfield {
namespace {

// From the left. The larvas come in from the right, so they pass nobody.
enum EdgeSpot { kOwlSpot, kVultureSpot, kLarvaSpot, kBundleLarvaSpot, kEdgeSpots };

constexpr float kReach = 2.7f;      // Narrow enough for every screen shape.
constexpr float kOffScreen = 5.1f;  // From the field's middle.
constexpr float kTapRadius = 0.75f;

// kEdgeSpots stands last in the enum and so equals the number of spots, 4. A new spot has to go
// before it.
Vec2 PlaceOf(EdgeSpot spot) { return EdgePlace(spot, kEdgeSpots, kReach); }

// Shows a larva gliding, though its thread moves it only ten times a second.
class LarvaGlide : public Component {
 public:
  LarvaGlide(const NPC_Larva& larva, Node& body, bool showsAtRest)
      : larva_(larva), body_(body), showsAtRest_(showsAtRest) {}

 private:
  // The node itself keeps the position its thread gives it; only the body below it is shifted to
  // look smooth. The exponential makes the catching up independent of the frame rate. At 60 frames
  // a second about 0.875 of the gap remains after each frame: with the node at 2.0 and the body
  // shown at 2.1, the next frame shows 2.0875.
  void Update() override {
    constexpr float kLongestStep = 0.5f;  // Anything longer is a jump.
    constexpr float kCatchUpRate = 8;
    const float x = node().position.x;
    // A jump, such as going back to the start of the path, is followed at once instead of being
    // drawn as a fast slide across the field.
    shownX_ = std::abs(x - shownX_) > kLongestStep
                  ? x
                  : Lerp(x, shownX_, std::exp(-kCatchUpRate * DeltaTime()));
    // The body's position is in the node's scaled space, so the offset is divided by the scale.
    // For the follower at 0.75, a shift of 0.1 needs a local 0.133.
    body_.position.x = (shownX_ - x) / node().scale.x;
    // Hides only the body, so the node with its larva and collider stays active while waiting.
    body_.SetActive(showsAtRest_ || larva_.phase() != NPC_Larva::ANIMATE_PHASE::WAIT);
  }

  const NPC_Larva& larva_;
  Node& body_;
  bool showsAtRest_;
  float shownX_ = 0;
};

// It hangs under its node, clear of the buttons above the field's edge. Answers the amount.
Text& AddRewardPopup(Node& parent, std::string icon, float width) {
  constexpr float kDrop = 130;
  Node& popup = parent.AddHiddenChild("Reward");
  Node& pill = Plate(popup, kPill, {Center(width), Center(96, kDrop)}).node();
  pill.scale = Uniform(0.8f);
  Picture(pill, std::move(icon), {Left(18, 64), Center(64)});
  // The amount hangs on the popup, not on the pill, so the pill's scale of 0.8 is worked into its
  // place by hand. For a width of 220 the pill shows 176 wide, and the text is 92 wide, shifted 24
  // to the right. It starts at -22 from the middle, where the shrunken icon ends.
  return Label(popup, "", Outlined(38, kSun).Unwrapped(),
               {Center(0.8f * width - 84, 24), Center(60, kDrop)});
}

void AddRow(MainScene& scene, NPC_Manager::Creature& creature, const CreatureLook& look,
            Action buy) {
  creature.animator = look.animator;
  creature.itemImgDatas = {CreaturePortrait(look.art, false), CreaturePortrait(look.art, true)};
  creature.row =
      AddShopRow(*scene.shop.helpers[1], creature.itemImgDatas[0], "icons/diamond", std::move(buy));
}

CreatureLook AddLarva(MainScene& scene, Node& group, EdgeSpot spot) {
  CreatureLook look = AddCreature(group, "larva");
  look.node.position = PlaceOf(spot);
  look.WorkWhile("motion");

  NPC_Larva& larva = look.node.Add<NPC_Larva>();
  larva.Basic_ani = look.animator;
  larva.Basic_collider = look.node.Add<Collider>(kTapRadius);
  // No tap reaches Basic_MoveEnd until the collider is switched on.
  larva.Basic_collider->SetEnabled(false);
  larva.Basic_collider->onPress.Add(BIND(larva, Basic_MoveEnd));
  // Both ends of the path belong to the group, not to the larva, or they would travel along with
  // it. They share one height, so the way from 5.1 to the spot is level.
  larva.Basic_targets = {group.AddChild("PathStart"), group.AddChild("PathEnd")};
  larva.Basic_targets[0]->position = {kOffScreen, PlaceOf(spot).y};
  larva.Basic_targets[1]->position = PlaceOf(spot);
  // Only the larva at kLarvaSpot stays visible while it waits.
  look.node.Add<LarvaGlide>(larva, look.sprite.node(), spot == kLarvaSpot);

  larva.Season2Larva_UI = scene.amountCanvas.AddHiddenChild("LarvaUI");
  larva.Season2Larva_UIRewardText = AddRewardPopup(*larva.Season2Larva_UI, "icons/diamond", 220);
  // AddRewardPopup answers just the text, so the popup to show and hide is found as its parent.
  larva.Season2Larva_UIRewardParent = larva.Season2Larva_UIRewardText->node().parent();
  larva.Season2Larva_diaImg = Picture(scene.effectCanvas, "icons/diamond", Centered(90, 90)).node();
  larva.Season2Larva_diaImg->SetActive(false);
  larva.Season2Larva_diaDestination = scene.diamondIcon;
  return look;
}

void BuildLarvas(MainScene& scene, NPC_Manager& manager) {
  Node& group = scene.FieldNode(SEASON::_2).AddHiddenChild("Larvas");
  const CreatureLook leader = AddLarva(scene, group, kLarvaSpot);
  leader.node.name = NPC_Larva::kLeaderName;
  const CreatureLook follower = AddLarva(scene, group, kBundleLarvaSpot);
  follower.node.name = "BundleLarva";
  follower.node.scale = Uniform(0.75f);

  manager.larvaCycle = scene.Add<LarvaCycle>();
  manager.larvaCycle->Season2Larva_larvas = {leader.node.Get<NPC_Larva>(),
                                             follower.node.Get<NPC_Larva>()};
  // One purchase covers both larvas; the row shows the leader.
  AddRow(scene, manager.larva, leader, BIND(manager, Season2Larva_Buy));
}

// A creature that keeps its place, with a gauge and a reward popup.
CreatureLook AddSitter(MainScene& scene, NPC_Manager::Creature& creature, std::string art,
                       EdgeSpot spot, Color gaugeColor) {
  // The group holds the gauge beside the creature, so hiding the group hides both. `art` is still
  // needed for the name here and is moved only in the last line.
  creature.group = scene.FieldNode(SEASON::_2).AddHiddenChild(art + "Group");
  creature.group->position = PlaceOf(spot);
  creature.gageBar = AddGauge(*creature.group, gaugeColor).fill;
  return AddCreature(*creature.group, std::move(art));
}

Node& AddOverlay(Node& parent) {
  return parent.AddCanvas("Overlay", kAmountOrder, Node::Space::kWorldCanvas);
}

void BuildOwl(MainScene& scene, NPC_Manager& manager) {
  const CreatureLook look = AddSitter(scene, manager.owl, "owl", kOwlSpot, kAqua);
  manager.owl.rewardText = AddRewardPopup(AddOverlay(look.node), "icons/silver_feather", 320);

  NPC_Owl& owl = look.node.Add<NPC_Owl>();
  manager.Season2Owl_owl = owl;
  owl.Basic_ani = look.animator;

  Node& press = look.node.AddHiddenChild("OWL");
  owl.pressControl = press;
  // It flaps from being woken until it has paid.
  const auto isAwake = [&press](Animator& animator) {
    // Either condition is enough: with the press node off and `motion` at 1 the owl goes on
    // flapping, and it rests only when both have ended.
    return press.activeSelf() || animator.GetInt("motion") == 1;
  };
  look.animator.AddTransition("idle", "work", isAwake);
  // The exact opposite of the way in, so the two transitions can never both hold and make the owl
  // flicker.
  look.animator.AddTransition("work", "idle", std::not_fn(isAwake));
  // Low and wide enough to take in the call under the owl.
  constexpr float kPressDrop = 0.45f;
  // With a radius of 0.75 + 0.3 = 1.05, the lowered circle reaches from 1.5 below the owl's middle
  // to 0.6 above it. The glow is raised by the same 0.45 to stay centred on the owl.
  press.position.y = -kPressDrop;
  press.Add<Collider>(kTapRadius + 0.3f).onPress.Add(BIND(owl, Basic_ActiveClick));
  Node& glow = press.AddChild("Glow");
  glow.position.y = kPressDrop;
  Node& behind = glow.AddCanvas("Canvas", look.sprite.sortingOrder - 1, Node::Space::kWorldCanvas);
  Pulse(Picture(behind, "effects/rays", Centered(250, 250)).node(), 1.15f, 0.6f);
  Node& call = Plate(AddOverlay(press), kSunButton, {Center(190), Center(84, 80)}).node();
  Label(call, scene.Term("눌러요!"), Plain(36).Unwrapped(), {Stretch(14), Stretch(4, 14)});
  Pulse(call, 1.12f, 0.6f);

  AddRow(scene, manager.owl, look, BIND(manager, Season2Owl_Buy));
}

// It swoops off to the left, comes home from the right, and shows what it has brought.
void AnimateFlight(const CreatureLook& look, NPC_Vulture& vulture) {
  constexpr float kFlightSeconds = 3.5f;
  constexpr float kShowSeconds = 1.5f;
  constexpr float kWingBeatSeconds = 0.18f;

  Node& body = look.sprite.node();
  // Hangs on the creature's node, not on the flying body, so it stays in place during the flight.
  Sprite& nest = look.node.AddHiddenChild("Nest").Add<Sprite>("", look.sprite.sortingOrder - 1);
  nest.node().scale = body.scale;

  Animator::Clip fly = look.Frames("fly", "work", kWingBeatSeconds, kFlightSeconds, "deliver");
  // Replaces the clip's pose, so the wing beat made by Frames is kept as `flap` and called first.
  // `body` and `nest` are captured by reference and must last as long as the clip.
  fly.pose = [look, &body, &nest, flap = fly.pose](float time) {
    constexpr float kSwoop = 1.2f;
    flap(time);
    const float done = Eased(Ease::kInOutSine, time / kFlightSeconds);
    const float home = PlaceOf(kVultureSpot).x;
    // The remainder wraps the path at 5.1 on either side. With a home at -1, halfway through gives
    // -1 - 5.1 = -6.1, which wraps to 4.1: the vulture is now on the right, still heading left. At
    // both ends the offset is 0. The absolute value keeps the root from a slightly negative sine
    // when `done` reaches 1.
    body.position = {std::remainder(home - 2 * kOffScreen * done, 2 * kOffScreen) - home,
                     -kSwoop * std::sqrt(std::abs(std::sin(done * std::numbers::pi_v<float>)))};
    const bool isAway = time < kFlightSeconds;
    // The nest was made one order below the sprite, so adding 1 restores the sprite's own order
    // after landing.
    look.sprite.sortingOrder = isAway ? kParticleOrder : nest.sortingOrder + 1;
    nest.picture = look.animator.GetInt("level") == 1 ? "creatures/nest_evolved" : "creatures/nest";
    nest.node().SetActive(isAway);
  };
  look.animator.AddClip(std::move(fly));

  Animator::Clip deliver = look.Frames("deliver", "idle", kWingBeatSeconds, kShowSeconds, "idle");
  // The reward is fetched as the clip starts, and its text is put away when the clip ends after
  // 1.5 seconds.
  deliver.events = {{0, BIND(vulture, GetGoldFeather)},
                    {kShowSeconds, BIND(vulture, RewardTextOff)}};
  look.animator.AddClip(std::move(deliver));
  // The trigger starts only the flight; the clips then lead from `fly` to `deliver` and back to
  // `idle` by themselves.
  look.animator.AddTransition("idle", "fly", Animator::OnTrigger("GoFly"));
}

void BuildVulture(MainScene& scene, NPC_Manager& manager) {
  const CreatureLook look = AddSitter(scene, manager.vulture, "vulture", kVultureSpot, kSun);
  manager.vulture.rewardText = AddRewardPopup(AddOverlay(look.node), "icons/gold_feather", 170);

  NPC_Vulture& vulture = look.node.Add<NPC_Vulture>();
  manager.Season2Vulture_vulture = vulture;
  vulture.NM = manager;
  vulture.Basic_ani = look.animator;
  // Comes after the component is added, because the clip's events are bound to it.
  AnimateFlight(look, vulture);
  AddRow(scene, manager.vulture, look, BIND(manager, Season2Vulture_Buy));
}

}  // namespace

void BuildSeason2Creatures(MainScene& scene) {
  NPC_Manager& manager = scene.Add<NPC_Manager>();
  BuildLarvas(scene, manager);
  BuildOwl(scene, manager);
  BuildVulture(scene, manager);
}

}  // namespace featherfield
