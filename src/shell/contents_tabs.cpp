/*
 * Switches a season's sub-tabs by walking its list once, tinting each button and showing or hiding
 * its page.
 */
#include "shell/contents_tabs.h"

#include "shell/panels.h"

namespace featherfield {
namespace {

void Choose(const std::vector<Panels_ContentsSeason1_Data>& tabs, int chosen) {
  int index = 0;
  for (const Panels_ContentsSeason1_Data& tab : tabs) {
    // A `chosen` outside the list matches no tab, so all the pages are hidden.
    const bool isChosen = index++ == chosen;
    TintTab(*tab.Basic_btnImg, isChosen ? kChosenTab : Panels_ContentsSeason1_Data::selectColor);
    tab.Basic_panel->SetActive(isChosen);
  }
}

}  // namespace

void ContentsTabs::ContentsSeason1_Active(int tab) { Choose(ContentsSeason1_datas, tab); }
void ContentsTabs::ContentsSeason2_Active(int tab) { Choose(ContentsSeason2_datas, tab); }

}  // namespace featherfield
