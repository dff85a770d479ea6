/*
 * Builds the automatic feeder at the back edge of season 1's field, hidden at first, with its
 * gauge and its throwing motion. FoodAuto is published in the runtime, where other code can find
 * it.
 */
#include "field/doves/sorting.h"
#include "field/food/food_auto.h"
#include "scenes/main/field_edge.h"
#include "scenes/main/main_scene.h"
#include "scenes/world/creature_look.h"

namespace featherfield {
namespace {

constexpr float kFigureSize = 0.76f;

// It crouches, and springs up as the food leaves.
void Toss(Node& figure) {
  // A throw may come during the last one's motion. Ending that first keeps two tweens from pulling
  // at the scale, and the fixed targets bring it back to 0.76 each time.
  figure.KillTweens();
  figure.Animate()
      .ScaleTo(Vec2{1.18f, 0.82f} * kFigureSize, 0.08f)
      .ScaleTo(Vec2{0.9f, 1.16f} * kFigureSize, 0.12f)
      .ScaleTo(kFigureSize, 0.25f, Ease::kOutBack);
}

}  // namespace

void BuildFeeder(MainScene& scene) {
  Node& foodAutoActive = scene.FieldNode(SEASON::_1).AddHiddenChild("foodAutoActive");
  // Place 0 is the leftmost; the layout sets the position, so none is given here.
  scene.Get<FieldEdge>().Stand(foodAutoActive, 0, kSeason1EdgePlaces);

  Node& figure = foodAutoActive.AddChild("Figure");
  figure.scale = Uniform(kFigureSize);
  figure.Add<Sprite>("creatures/feeder", SortingOrderAt(kEdgeHeight));

  FoodAuto& feeder = foodAutoActive.Add<FoodAuto>();
  feeder.foodAutoFilled = AddGauge(foodAutoActive, kSun).fill;
  feeder.onThrow = [&figure] { Toss(figure); };
  scene.root.runtime().Instance<FoodAuto>() = feeder;
}

}  // namespace featherfield
