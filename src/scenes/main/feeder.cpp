#include "core/app/data_manager.h"
#include "field/doves/sorting.h"
#include "field/food/food_auto.h"
#include "scenes/main/main_scene.h"
#include "scenes/world/creature_look.h"

namespace featherfield {
namespace {

constexpr float kFigureSize = 0.76f;

Vec2 FeederPlace(const DataManager& lifetime) { return EdgePlace(0, 5, lifetime.pos.x); }

// The field narrows with the window.
class AtFeederPlace : public GameComponent {
  void Update() override { node().position = FeederPlace(data()); }
};

// It crouches, and springs up as the food leaves.
void Toss(Node& figure) {
  figure.KillTweens();
  figure.Animate()
      .ScaleTo(Vec2{1.18f, 0.82f} * kFigureSize, 0.08f)
      .ScaleTo(Vec2{0.9f, 1.16f} * kFigureSize, 0.12f)
      .ScaleTo(kFigureSize, 0.25f, Ease::kOutBack);
}

}  // namespace

void BuildFeeder(MainScene& scene) {
  Node& foodAutoActive = scene.FieldNode(SEASON::_1).AddHiddenChild("foodAutoActive");
  foodAutoActive.position = FeederPlace(scene.Get<DataManager>());
  foodAutoActive.Add<AtFeederPlace>();

  Node& figure = foodAutoActive.AddChild("Figure");
  figure.scale = Uniform(kFigureSize);
  figure.Add<Sprite>("creatures/feeder", SortingOrderAt(foodAutoActive.position.y));

  FoodAuto& feeder = foodAutoActive.Add<FoodAuto>();
  feeder.foodAutoFilled = AddGauge(foodAutoActive, kSun).fill;
  feeder.onThrow = [&figure] { Toss(figure); };
  scene.root.runtime().Instance<FoodAuto>() = feeder;
}

}  // namespace featherfield
