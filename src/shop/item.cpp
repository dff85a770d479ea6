/*
 * Switches the tabs of the upgrade shop and watches whether its panel is showing. Opening the
 * panel redraws the chosen tab and runs onShown; closing it saves the store.
 */
#include "shop/item.h"

#include "core/hub/prefs.h"
#include "platform/widgets/scroll_list.h"

namespace featherfield {
namespace {

constexpr Color kChosenTint{0.5f, 0.5f, 0.5f, 1};

void RewindLists(const Node& node) {
  // The search stops at the first list on a branch, so a list nested inside another keeps its
  // position.
  if (ScrollList* list = node.Get<ScrollList>()) return list->ScrollTo(0);
  for (const auto& child : node.children()) RewindLists(*child);
}

}  // namespace

void Panel_Data::Basic_Active(bool active, bool isSeason2Open) const {
  Basic_btn->color = active ? kChosenTint : Basic_color;
  Basic_panel->SetActive(active);
  if (active) RewindLists(*Basic_panel);
  if (Basic_cover) Basic_cover->SetActive(active && !isSeason2Open);
}

void Item::Start() {
  // Each button's color must be recorded before Panel_Change, which tints the chosen one and
  // restores the others from that record.
  for (Panel_Data& tab : Panel_panels) tab.Basic_Initialize();
  Panel_Change(kFieldTab);
}

void Item::Update() {
  const bool shown = Basic_obj->activeInHierarchy();
  // Only a change of visibility gets past this line; other frames cost one comparison.
  if (shown == Basic_enable) return;
  Basic_enable = shown;
  if (!shown) return store().Save();
  // The open tab's cover and counts are as old as the panel's last showing.
  Panel_Change(chosenTab_);
  onShown.Run();
}

void Item::Panel_Change(int num) {
  chosenTab_ = num;
  int index = 0;
  for (const Panel_Data& tab : Panel_panels) {
    tab.Basic_Active(index++ == num, store().Get(kSeason2Open));
  }
  if (num == kGoldenTab) PF().GI->LastDoveCount();
}

}  // namespace featherfield
