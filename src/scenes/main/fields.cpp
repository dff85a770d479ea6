/*
 * Sets up the two season fields in the world and the components that work on their doves. AddField
 * gives a season its root node, its background sprite and a "Doves" child, and records the node
 * and background in FieldManager, where later builders look them up. FieldManager therefore has to
 * be added before the first AddField call.
 */
#include "core/tables/background_data.h"
#include "field/doves/dove_move.h"
#include "field/doves/pair_merger.h"
#include "field/field_manager.h"
#include "scenes/main/field_edge.h"
#include "scenes/main/main_scene.h"
#include "scenes/world/dove_look.h"
#include "scenes/world/particles.h"

namespace featherfield {
namespace {

constexpr float kFieldDistance = 20;  // Far enough that nothing of one shows beside the other.

// Returns the "Doves" child, not the field's root, because the callers use the result as the
// parent for that season's doves. The root stays reachable through FieldOf(season).node.
Node& AddField(MainScene& scene, SEASON season, std::string name, std::string_view background) {
  Field& field = scene.Get<FieldManager>().FieldOf(season);
  field.node = scene.root.AddChild(std::move(name));
  // The offset grows with the enum's numeric value, so seasons whose values differ by one lie 20
  // units apart.
  field.node->position.x = kFieldDistance * static_cast<float>(season);
  field.background = field.node->AddChild("Back").Add<Sprite>(
      BackgroundData{.Basic_sprite = std::string(background)}.Picture(), kBackgroundOrder);
  return field.node->AddChild("Doves");
}

FloatingAmount BuildFloatingAmount(Node& canvas, SEASON season) {
  constexpr Span kLine = Center(48, -46);
  Node& node = canvas.AddChild("Amount");
  node.scale = {};
  Picture(node, season == SEASON::_1 ? "icons/feather" : "icons/silver_feather",
          {Center(42, -50), kLine});
  return {node, Label(node, "", Outlined(31).Aligned(Align::kStart).Unwrapped(),
                      {Left(-26, 240), kLine})};
}

}  // namespace

void BuildFields(MainScene& scene) {
  scene.Add<FieldManager>();
  DoveManager& doves =
      AddDoveManager(AddField(scene, SEASON::_1, "defaultField", kSeason1Background.fallback));
  // Registered by hand, as MainScene::Add does for the components it creates, so that Instance
  // lookups find it.
  scene.root.runtime().Instance<DoveManager>() = doves;
  doves.Season2_parent = AddField(scene, SEASON::_2, "secondField", kSeason2Background.fallback);
  // The scene is a local of BuildMainScene, so the callback keeps a handle to the canvas; a
  // reference to the scene would dangle once building ends.
  doves.amountTemplate = [canvas = Handle<Node>(scene.amountCanvas)](SEASON season) {
    return BuildFloatingAmount(*canvas, season);
  };

  DoveMove& move = scene.Add<DoveMove>();
  move.smoke = BuildSmoke;
  move.fire = BuildFire;
  move.positions = scene.Add<DovePositions>();
  scene.hub.DM = move;
  scene.Add<PairMerger>().HeartPos = BuildHeart;
  scene.Add<FieldEdge>();
}

}  // namespace featherfield
