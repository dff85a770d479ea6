/*
 * Fills the season 2 page of the shop with its upgrade rows and wires each to Season2Items. Rows
 * are stored under their SEASON2_ITEMS value, so the component can reach them by item whatever
 * their order on the page. Item must already be in the scene, since its `onShown` is what runs
 * Season2Item_OnEnable.
 */
#include "core/tables/dove_data.h"
#include "platform/services/services.h"
#include "scenes/main/main_scene.h"
#include "shop/item.h"
#include "shop/season2_items.h"

namespace featherfield {
namespace {

using enum SEASON2_ITEMS;

// Lays a plum plate with a lock over a finished row. The explanation starts empty; its text and
// the plate's node are handed to Season2Items.
void AddBlock(Node& row, Season2Items& items) {
  Image& plate = Plate(row, kCard);
  plate.color = kPlum;
  Node& block = plate.node();
  Picture(block, "icons/lock", {Left(48, 110), Center(110)});
  const Lettering lettering = Plain(34, kWhite).Aligned(Align::kStart);
  Label(block, Term(row, "구매 업그레이드"), Plain(41, kSun).Aligned(Align::kStart),
        {Stretch(206, 40), Center(60, -32)});
  items.Txt_Explain = Label(block, "", lettering, {Stretch(206, 40), Center(60, 30)});
  items.Img_Block = block;
}

// Answers a ShopCard so that the selector can be stored like the other rows. It has no level text,
// and its cover is the row itself.
ShopCard AddSelector(ScrollList& list, Season2Items& items) {
  Node& row = list.AddRow("Selector", 206);
  Plate(row, kCard);
  Node& tile = Plate(row, kTile, {Left(20, 166), Center(166)}).node();
  const auto addArrow = [&](const char* icon, float right, bool isNext) {
    IconButton(row, icon, {Right(right, kButtonSize), Center(124)},
               BIND(items, Season2Item_DoveBuyLevel_Select, isNext));
  };
  // Measured from the right edge, the price takes 128 to 230, so it fits between the two arrows,
  // the left one starting at 234.
  addArrow("icons/arrow_left", 234, false);
  addArrow("icons/arrow_right", 20, true);
  return {
      .picture = DovePortrait(tile, DovePicture(kFirstSeason2Dove), Whole(6)),
      .level = {},
      .text = Label(row, "", Plain(30).Aligned(Align::kStart), {Stretch(206, 350), Stretch(12)}),
      .price = Label(row, "", Plain(48).Unwrapped(), {Right(128, 102), Center(80, -6)}),
      .cover = row,
  };
}

}  // namespace

void BuildSeason2ItemRows(MainScene& scene) {
  Season2Items& items = scene.Add<Season2Items>();
  scene.hub.IT = items;
  scene.Get<Item>().onShown.Add(BIND(items, Season2Item_OnEnable));

  ScrollList& list = *scene.shop.field.at(static_cast<std::size_t>(SEASON::_2));
  const auto add = [&](SEASON2_ITEMS item, std::string picture, Action buy) -> Node& {
    // AddShopRow puts the row at the end of the list, so these calls set the order on the page.
    const ShopRow row =
        AddShopRow(list, std::move(picture), "icons/silver_feather", std::move(buy));
    items.RowOf(item) = row;
    return row.node;
  };
  add(DOVEMAXCOUNT, DovePicture(kFirstSeason2Dove), BIND(items, Season2Item_DoveMaxCount));
  // A dove's picture is mostly the room around it.
  items.RowOf(DOVEMAXCOUNT).picture->node().place = {Stretch(-6), Stretch(-2, 6)};
  add(DOVETIME, "icons/clock", BIND(items, Season2Item_DoveTime));
  add(MOREFEATHER, "icons/silver_feather", BIND(items, Season2Item_MoreFeather));
  add(MUTANT, "icons/mutant", BIND(items, Season2Item_Mutant));
  // It takes a price and gives nothing, so players are not offered it.
  add(DOVEBUYUPGRADE, "icons/question", BIND(items, Season2Item_DoveBuyUpgrade))
      .SetActive(scene.root.runtime().services().isDevelopmentBuild);
  // The block is added once the row is complete and so lies over its contents. The selector
  // follows directly, which places it right under the row it belongs to.
  AddBlock(add(DOVEBUYLEVEL, "icons/upgrade", BIND(items, Season2Item_DoveBuyLevel)), items);
  items.RowOf(DOVEBUYLEVEL_SELECT) = AddSelector(list, items);
}

}  // namespace featherfield
