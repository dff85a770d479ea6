/*
 * Fills the first list of the field shop with upgrades, food extras and, in debug builds, two
 * switches. FieldUpgrades, FoodShop and SwitchShop take the purchases, and get handles to the rows
 * whose contents change. The feeder and the option switches are fetched here, so they must have
 * been built before. Rows appear in the order in which they are added, while the upgrades' cards
 * are found by item name, so reordering the list does not disturb them.
 */
#include "shop/field_upgrades.h"

#include <utility>

#include "core/app/data_manager.h"
#include "core/tables/dove_data.h"
#include "field/food/food_auto.h"
#include "scenes/main/main_scene.h"
#include "shell/option_switches.h"
#include "shop/food_shop.h"
#include "shop/switch_shop.h"

namespace featherfield {
namespace {

constexpr const char* kFeather = "icons/feather";
constexpr const char* kDiamond = "icons/diamond";

// A row without levels, whose diamond price never changes.
void AddFixedRow(const MainScene& scene, ScrollList& list, std::string picture,
                 std::string_view titleTerm, std::string_view descriptionTerm, int price,
                 Action buy) {
  // Title, description and price are written once, here; the row is not handed to a shop, so
  // nothing updates it afterwards.
  const ShopRow row = AddShopRow(list, std::move(picture), kDiamond, std::move(buy));
  row.picture.node().place = Whole(22);
  row.text.SetText(ShopText(scene.Term(titleTerm), scene.Term(descriptionTerm)));
  row.price.SetText(std::to_string(price));
}

// Adds the one row with both a price and an on/off button. FoodShop keeps the row, the lock, and
// the button's plate and text, to show whether it is bought and switched on.
void AddLowestHatchRow(ScrollList& list, FoodShop& food) {
  const ShopRow row = AddShopRow(list, "icons/star", kDiamond, BIND(food, FoodUpgrade2));
  food.foodUp2 = row;
  // Narrows the text to make room: the on/off button covers 280 to 400 from the right edge, and
  // the text now stops at 408.
  row.text.node().place.x = Stretch(206, 408);

  // Hung on the picture's parent, not on the picture, with its corner 8 outside the parent's top
  // right.
  Node& lock =
      Picture(*row.picture.node().parent(), "icons/lock", {Right(-8, 72), Top(-8, 72)}).node();
  food.foodUp2Lock = lock;

  Button& onOff = PushButton(row.node, kWhiteButton, {Right(280, 120), Center(124)},
                             BIND(food, FoodUpgrade2_OnOff));
  PlateOf(onOff).color = kSun;
  food.foodUp2OnOffBtn = PlateOf(onOff);
  food.foodUp2OnOffText =
      Label(*onOff.face, "", Outlined(30).Unwrapped(), {Stretch(10), Stretch(6, 18)});
}

// Nothing is bought in this row, so its purchase action is empty and the arrows step through the
// looks instead.
void AddLookRow(const MainScene& scene, ScrollList& list, FoodShop& food) {
  const ShopRow row = AddShopRow(list, "", kDiamond, {});
  row.text.SetText(ShopText(scene.Term("먹이 모양"), scene.Term("던질 먹이의 모양을 고른다.")));
  food.foodUpgradeImg = row.picture;
  food.FoodUpgrade_shopSelectText = row.level;

  // The arrows stand where other rows have their price.
  Node& slot = *row.cover.parent();
  // The price button is hidden rather than removed, because its place is still read for the
  // arrows. A change to the common row layout therefore moves them too.
  slot.SetActive(false);
  Node& arrows = row.node.AddChild("Arrows", slot.place);
  IconButton(arrows, "icons/arrow_left", {Cell(0, 2, 10), Stretch()},
             BIND(food, FoodChange, false));
  IconButton(arrows, "icons/arrow_right", {Cell(1, 2, 10), Stretch()},
             BIND(food, FoodChange, true));
}

}  // namespace

void BuildFieldUpgrades(MainScene& scene) {
  ScrollList& list = *scene.shop.field[0];
  FieldUpgrades& upgrades = scene.Add<FieldUpgrades>();
  FoodShop& food = scene.Add<FoodShop>();
  SwitchShop& switches = scene.Add<SwitchShop>();
  upgrades.foodShop = food;
  // The parent of the switch's back picture is stored, so the shop can show or hide the switch as
  // a whole.
  switches.moveOnOffBtn = scene.Get<OptionSwitches>().moveOnOff.back->node().parent();
  switches.plusOnOffBtn = scene.Get<OptionSwitches>().plusOnOff.back->node().parent();
  upgrades.foodAutoActive = scene.Get<FoodAuto>().node();

  using enum ItemName;
  const ShopRow flock = AddShopRow(list, DovePicture(1), kFeather, BIND(upgrades, DoveMaxCount));
  flock.picture.node().place = {Center(160), Top(-4, 160)};  // A dove's picture has a wide rim.
  upgrades.Card(doveMaxCount) = flock;
  upgrades.Card(eatSpeed) = AddShopRow(list, "icons/clock", kFeather, BIND(upgrades, EatSpeed));
  upgrades.Card(foodUpgrade) =
      AddShopRow(list, "icons/food_bag", kFeather, BIND(upgrades, FoodUpgrade));
  upgrades.Card(foodMaxCount) =
      AddShopRow(list, "icons/upgrade", kFeather, BIND(upgrades, FoodMaxCount));
  upgrades.Card(foodTime) =
      AddShopRow(list, "icons/clock", kFeather, BIND(upgrades, FoodCreateTime));
  upgrades.Card(foodAuto) = AddShopRow(list, "icons/feeder", kDiamond, BIND(upgrades, FoodAuto));

  AddFixedRow(scene, list, "icons/food_bag", "먹이 가득 채우기", "먹이를 바로 가득 채운다.",
              FoodShop::kRefillPrice, BIND(food, FoodFull));
  AddLowestHatchRow(list, food);
  AddLookRow(scene, list, food);

  // SwitchShop and its handles are set up in every build, and just the two rows that sell the
  // switches are left out. A row meant for all players has to be added above this line.
  if (!scene.Get<DataManager>().isDebugBuild) return;
  AddFixedRow(scene, list, "icons/wander_on", "산책 스위치", "들판에 스위치가 생긴다.",
              SwitchShop::kPrice, BIND(switches, MoveOnOff));
  AddFixedRow(scene, list, "icons/merge_on", "합치기 스위치", "들판에 스위치가 생긴다.",
              SwitchShop::kPrice, BIND(switches, PlusOnOff));
}

}  // namespace featherfield
