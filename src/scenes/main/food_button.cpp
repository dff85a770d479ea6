/*
 * Builds the tab bar's ground and, in the middle above it, one big round button for each season.
 * The season 1 button forwards press, release, enter and leave to Food and carries its cooldown
 * ring, while the season 2 button sends a plain click to Season2Food. Both count texts are handed
 * on through the shared scene, so builders that need them must run later.
 */
#include "field/food/food.h"
#include "field/food/season2_food.h"
#include "platform/scene/sprite.h"
#include "scenes/main/main_scene.h"

namespace featherfield {
namespace {

// The food drops in from above and lies there until it hatches.
Node& BuildFood(Node& field, int look) {
  Node& food = field.AddChild("Food");
  food.scale = Uniform(1.2f);
  // The sprite sits on a child so that the drop moves just the picture, while the food node itself
  // stays where it is put.
  Node& picture = food.AddChild("Picture");
  picture.Add<Sprite>("food/" + std::to_string(look), kGroundOrder);
  picture.position.y = 0.7f;
  // From 0.7 above, the picture falls to the origin in 0.18, bounces up to 0.14 in 0.09 and
  // settles in another 0.09, which makes 0.36 in all.
  picture.Animate()
      .MoveLocal({}, 0.18f, Ease::kInQuad)
      .MoveLocal({0, 0.14f}, 0.09f)
      .MoveLocal({}, 0.09f, Ease::kInQuad);
  return food;
}

struct BigButton {
  Button& button;
  Image& ring;
  Text& text;
};

BigButton AddBigButton(MainScene& scene, SEASON season, std::string icon) {
  Node& node = scene.frameCanvas.AddChild("FoodButton", {Center(240), Bottom(10, 240)});
  // Both seasons' buttons take the same place, so they rely on this to keep one of them hidden.
  scene.OnlyIn(season, node);
  node.Add<Image>("ui/ring_track");
  Image& ring = Picture(node, "ui/ring_fill");
  ring.fill = Image::Fill::kRing;

  Button& button = node.Add<Button>();
  button.face = Picture(node, "ui/round_coral", Centered(196, 196)).node();
  Picture(*button.face, std::move(icon), {Center(112), Top(10, 112)});
  // The count turns red when it falls short, and red needs a dark ground to read on coral.
  Node& chip = Plate(*button.face, kPill, {Center(164), Bottom(24, 50)}).node();
  return {button, ring, Label(chip, "", Plain(31, kWhite).Unwrapped(), {Stretch(10), Stretch(3)})};
}

}  // namespace

void BuildFoodButton(MainScene& scene) {
  Node& bar = Solid(scene.frameCanvas, kSand, {Stretch(), Bottom(0, kTabBarHeight)}).node();
  // BuildNavigation finds the bar by this name to put its tabs in, so the name must stay and this
  // builder must run first.
  bar.name = "TabBar";
  Solid(bar, kInk, {Stretch(), Top(0, 5)});

  Food& food = scene.Add<Food>();
  scene.hub.FD = food;
  food.foodPrefab = [field = Handle<Node>(scene.FieldNode(SEASON::_1))](int look) -> Node& {
    return BuildFood(*field, look);
  };
  const BigButton season1 = AddBigButton(scene, SEASON::_1, "icons/food_bag");
  food.foodCooltime = season1.ring;
  scene.hub.foodText = season1.text;
  season1.button.onPress.Add(BIND(food, Food_ButtonDown));
  season1.button.onRelease.Add(BIND(food, Food_ButtonUp));
  season1.button.onEnter.Add(BIND(food, Food_ButtonEnter));
  season1.button.onLeave.Add(BIND(food, Food_ButtonExit));

  Season2Food& golden = scene.Add<Season2Food>();
  const BigButton season2 = AddBigButton(scene, SEASON::_2, "icons/gold_feather");
  scene.season2FoodText = season2.text;
  season2.button.onClick.Add(BIND(golden, Food_Season2FoodThrow));
}

}  // namespace featherfield
