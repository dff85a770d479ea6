/*
 * Builds the trophy panel: a button that claims everything at the top and a scrolling list of goal
 * cards under it. Trophy is added first, because the handlers are bound to it and its cards and
 * button are filled in here. The hub and the tab's mark are linked to it as well.
 */
#include "progression/trophies/trophy.h"
#include "scenes/main/goal_row.h"
#include "scenes/main/main_scene.h"

namespace featherfield {

void BuildTrophies(MainScene& scene) {
  constexpr float kAllHeight = 112;
  Trophy& trophy = scene.Add<Trophy>();
  scene.hub.TP = trophy;
  trophy.mark = scene.TabOf(PANEL_NAME::TROPHY).mark;

  const Frame sheet = scene.AddPanel(PANEL_NAME::TROPHY, "트로피");
  sheet.node.Add<TrophyPanel>();

  // The rows appear in this order. Name, picture and claim stand together so that a card cannot be
  // paired with another trophy's handler.
  const struct {
    TroName name;
    std::string picture;
    Action claim;
  } rows[] = {
      {TroName::newdove, "icons/book", BIND(trophy, NewDoveBtn)},
      {TroName::foodCount, "icons/food_bag", BIND(trophy, FoodCountBtn)},
      {TroName::money, "icons/feather", BIND(trophy, MoneyBtn)},
      {TroName::mix, "icons/merge_on", BIND(trophy, MixBtn)},
      {TroName::dance, "creatures/beaver_idle_0", BIND(trophy, DanceBtn)},
      {TroName::cupid, "creatures/cupid_idle_0", BIND(trophy, CupidBtn)},
      {TroName::mimic, "creatures/chest_idle_0", BIND(trophy, MimicBtn)},
      {TroName::egg, "egg/stage_1", BIND(trophy, EggBtn)},
  };
  // Starts 112 + 14 = 126 down, which leaves room for the button above.
  ScrollList& list = List(sheet.body, {Stretch(), Stretch(kAllHeight + 14, 0)});
  ShareOutExtraHeight(list);
  for (const auto& [name, picture, claim] : rows) {
    // A reference to Trophy's own card, so the assignment below stores the new row there.
    GoalCard& card = trophy.CardOf(name);
    card = BuildGoalRow(list.AddRow("Trophy", 132), picture, kSun);
    card.button->onClick.Add(claim);
  }

  trophy.allButton = TextButton(sheet.body, kLeafButton, scene.Term("모두 받기"),
                                {Center(440), Top(0, kAllHeight)}, BIND(trophy, All_Btn));
  trophy.allCover = Plate(*trophy.allButton->face, kGreyButton).node();
  // The grey cover was added to the face after the label and would otherwise hide the words.
  LabelOf(*trophy.allButton).node().BringToFront();
}

}  // namespace featherfield
