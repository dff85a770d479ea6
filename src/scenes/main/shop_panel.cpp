/*
 * Builds the upgrade panel with its row of tabs and one hidden page for each. Item keeps the tab
 * plates and pages in tab order, and a tab's button calls Panel_Change with that same number. The
 * pages are then shared out through `scene.shop`: the field and helpers pages get a list for each
 * season, while scenery and golden are handed over as bare pages.
 */
#include "scenes/main/main_scene.h"
#include "shop/item.h"

namespace featherfield {
namespace {

constexpr float kTabGap = 14;
// Read by tab number, so the order has to follow the values of Item::Tab.
constexpr const char* kTabTerms[Item::kTabCount] = {"들판", "도우미", "풍경", "황금"};

// Both lists fill the same page from edge to edge; OnlyIn ties each to its season, so that they do
// not show together.
void AddSeasonLists(const MainScene& scene, Node& page, ShopPages::BySeason& lists) {
  for (const SEASON season : {SEASON::_1, SEASON::_2}) {
    ScrollList& list = List(page, Whole());
    lists.at(static_cast<std::size_t>(season)) = list;
    scene.OnlyIn(season, list.node());
  }
}

}  // namespace

void BuildShopPanel(MainScene& scene) {
  Item& item = scene.Add<Item>();
  const Frame panel = scene.AddPanel(PANEL_NAME::ITEM, "업그레이드");
  KeepShort(panel, *scene.Panel(PANEL_NAME::BACK_ARROW));  // Its helpers tab holds a few rows.
  item.Basic_obj = panel.node;

  for (int tab = 0; tab < Item::kTabCount; ++tab) {
    // One entry is added per pass, so an entry's index equals its tab, which the lookups after the
    // loop rely on.
    Panel_Data& data = item.Panel_panels.emplace_back();
    data.Basic_btn = PlateOf(AsTab(TextButton(panel.body, kCreamButton, scene.Term(kTabTerms[tab]),
                                              {Cell(tab, Item::kTabCount, 6), Top(0, kButtonSize)},
                                              BIND(item, Panel_Change, tab))));
    data.Basic_panel =
        panel.body.AddHiddenChild("Page", {Stretch(), Stretch(kButtonSize + kTabGap, 0)});
  }

  AddSeasonLists(scene, *item.Panel_panels[Item::kFieldTab].Basic_panel, scene.shop.field);
  AddSeasonLists(scene, *item.Panel_panels[Item::kHelpersTab].Basic_panel, scene.shop.helpers);
  scene.shop.scenery = item.Panel_panels[Item::kSceneryTab].Basic_panel;
  scene.shop.golden = item.Panel_panels[Item::kGoldenTab].Basic_panel;
}

}  // namespace featherfield
