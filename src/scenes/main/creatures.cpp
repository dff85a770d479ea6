/*
 * Builds the four creatures that can be hired in season 1: a cupid, a chest, a beaver and a
 * hamster. For each, AddHireable makes the body at the field's edge and its offer in the shop, and
 * the creature's own builder then adds gauges, animation clips and effects. Game code steers them
 * through animator parameters such as isStart, and clips call back through timed events for their
 * sounds. CreatureShop is added first, since AddHireable fetches it and the buy actions are bound
 * to it.
 */
#include <cmath>
#include <utility>

#include "field/creatures/creature_shop.h"
#include "field/creatures/cupid_rabbit.h"
#include "field/creatures/dj_beaver.h"
#include "field/creatures/hamster_magician.h"
#include "field/creatures/mimic_chest.h"
#include "field/doves/dove_move.h"
#include "scenes/main/field_edge.h"
#include "scenes/main/main_scene.h"

namespace featherfield {
namespace {

// Its body on the field and its card in the shop.
CreatureLook AddHireable(MainScene& scene, Creature which, FieldCreature& creature,
                         const std::string& art, Action buy) {
  CreatureLook look = AddCreature(scene.FieldNode(SEASON::_1), art);
  // The added 1 keeps the hired creatures off the first place of the edge. Places follow the
  // Creature values, while the shop's rows follow the order of the calls in BuildCreatures.
  scene.Get<FieldEdge>().Stand(look.node, 1 + static_cast<int>(which), kSeason1EdgePlaces);
  creature.animator = look.animator;
  scene.Get<CreatureShop>().OfferOf(which) = {
      creature,
      AddShopRow(*scene.shop.helpers[0], "", "icons/diamond", std::move(buy)),
      {CreaturePortrait(art, false), CreaturePortrait(art, true)}};
  return look;
}

void BuildCupid(MainScene& scene, CreatureShop& shop) {
  CupidRabbit& cupid = scene.Add<CupidRabbit>();
  const CreatureLook look = AddHireable(scene, Creature::kCupid, cupid, "cupid", BIND(shop, Cupid));
  cupid.gauge = AddGauge(look.node, kCoral).fill;
  look.WorkWhile("isAttack");
}

void BuildChest(MainScene& scene, CreatureShop& shop) {
  constexpr float kLidSeconds = 1.3f;
  // The rattle takes what the lid leaves of the opening time, so the lid starts to open 1.3
  // seconds before kOpeningSeconds is up. Change the length in MimicChest and the animation
  // follows.
  constexpr float kRattleSeconds = MimicChest::kOpeningSeconds - kLidSeconds;

  MimicChest& chest = scene.Add<MimicChest>();
  const CreatureLook look = AddHireable(scene, Creature::kMimic, chest, "chest", BIND(shop, Mimic));
  chest.gauge = AddGauge(look.node, kAqua).fill;
  chest.dia = Picture(scene.effectCanvas, "icons/diamond", Centered(96, 96)).node();
  chest.dia->SetActive(false);
  chest.diaPos = scene.diamondIcon;

  // It rattles three times, each dying away, before the lid flies open.
  Animator::Clip rattle = look.Frames("rattle", "idle", 0.15f, kRattleSeconds, "open");
  // Wraps the clip's own pose: the old function is copied into the capture before it is replaced,
  // and still picks the frames. The sprite's node is captured by reference, because look is gone
  // once this function returns.
  rattle.pose = [frames = rattle.pose, &body = look.sprite.node()](float time) {
    frames(time);
    // Falls from nearly 1 to 0 within each second: 0.9 at 1.1 seconds, 0.25 at 1.75. It is 0 from
    // the end of the rattle on, which leaves the body upright for the lid.
    const float strength = time < kRattleSeconds ? std::ceil(time) - time : 0;
    body.rotation = 12 * strength * std::sin(time * 30);
  };
  // One sound at the start of each rattle. The times match the whole seconds at which the strength
  // jumps back up.
  for (const float time : {0.0f, 1.0f, 2.0f}) {
    rattle.events.push_back({time, BIND(chest, MimicWaveSound)});
  }
  Animator::Clip open = look.Frames("open", "work", 0.25f, 0.5f, "work");
  open.events.push_back({0, BIND(chest, MimicOpenSound)});

  look.animator.AddClip(std::move(rattle));
  look.animator.AddClip(std::move(open));
  look.animator.AddTransition("idle", "rattle", Animator::WhenBool("isStart", true));
  // isOpen goes from idle straight to the open lid without rattling. After a rattle the same clip
  // follows by itself, so the opening sound is heard on both ways.
  look.animator.AddTransition("idle", "open", Animator::WhenBool("isOpen", true));
  look.animator.AddTransition("work", "idle", Animator::WhenBool("isFinal", true));
}

// In the world, so that an open panel covers it.
Node& BuildBeaverBanner(MainScene& scene, DjBeaver& beaver) {
  constexpr float kPopSeconds = 0.3f;
  Node& banner = scene.FieldNode(SEASON::_1).AddHiddenChild("BeaverBanner");
  banner.position.y = 1.5f;
  Node& canvas = banner.AddCanvas("Canvas", kAmountOrder + 1, Node::Space::kWorldCanvas);
  Node& ribbon = Picture(canvas, "creatures/beaver_banner", Centered(864, 252)).node();
  Label(ribbon, scene.Term("비버 타임!"), Outlined(72, kSun).Unwrapped(),
        {Center(580), Center(96, -8)});

  // The banner pops up during the first 0.3 seconds and then holds its size: t is capped at 1, as
  // the easing is meant for 0 to 1. At 0.15 seconds t is 0.5.
  banner.Add<Animator>().AddClip({.name = "announce",
                                  .seconds = DjBeaver::kBannerSeconds,
                                  .pose =
                                      [&banner](float time) {
                                        const float t = std::fmin(time / kPopSeconds, 1.0f);
                                        banner.scale = Uniform(Eased(Ease::kOutBack, t));
                                      },
                                  .events = {{0, BIND(beaver, BeaverSound)}}});
  return banner;
}

// The beams change sides on the beat. Turning a picture of this size would be slow.
Node& BuildBeaverLight(Node& field) {
  Node& light = field.AddHiddenChild("BeaverLight");
  light.position.y = 0.75f;
  light.Add<Sprite>("creatures/beaver_light", kGroundOrder);
  // Mirrors the picture by flipping the sign of its x scale, half a second each way, and names
  // itself as the next clip so that it repeats.
  light.Add<Animator>().AddClip(
      {.name = "beat",
       .seconds = 1,
       .pose = [&light](float time) { light.scale.x = time < 0.5f ? 1 : -1; },
       .next = "beat"});
  return light;
}

void BuildBeaver(MainScene& scene, CreatureShop& shop) {
  DjBeaver& beaver = scene.Add<DjBeaver>();
  const CreatureLook look =
      AddHireable(scene, Creature::kBeaver, beaver, "beaver", BIND(shop, Beaver));
  beaver.gauge = AddGauge(look.node, kSun).fill;
  look.WorkWhile("isStart");
  // Despite its name, this field takes the banner's node and not a text.
  beaver.beaverTimeText = BuildBeaverBanner(scene, beaver);
  beaver.lightActive = BuildBeaverLight(scene.FieldNode(SEASON::_1));
}

void BuildHamster(MainScene& scene, CreatureShop& shop) {
  const CreatureLook look = AddHireable(scene, Creature::kHamster, scene.Add<HamsterMagician>(),
                                        "hamster", BIND(shop, Magic));
  look.animator.AddClip(look.Frames("magic", "work", 0.25f, 1.5f, "idle"));
  // The transition from magic to itself lets a new trigger restart the trick while one is still
  // playing. Otherwise a second trigger would have to wait for idle.
  for (const char* from : {"idle", "magic"}) {
    look.animator.AddTransition(from, "magic", Animator::OnTrigger("isMagic"));
  }
  // hub.DM is followed here, so it must be set before the creatures are built.
  scene.hub.DM->magicAni = look.animator;
}

}  // namespace

void BuildCreatures(MainScene& scene) {
  CreatureShop& shop = scene.Add<CreatureShop>();
  BuildCupid(scene, shop);
  BuildChest(scene, shop);
  BuildBeaver(scene, shop);
  BuildHamster(scene, shop);
}

}  // namespace featherfield
