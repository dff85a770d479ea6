/*
 * Builds the popup in which a background is bought or applied to a season's field. The
 * BackgroundPurchase component owns a PopUpBuyBG, and the builder fills it with references to the
 * picture, texts and buttons, most of them still blank. The card in the middle holds enough member
 * slots for any synergy set, so one popup serves whichever background it is opened for.
 */
#include <algorithm>

#include "scenes/main/main_scene.h"
#include "shop/scenery/background_purchase.h"

namespace featherfield {
namespace {

// Finds the member count of the largest set by asking the script bridge for the synergy data. Sets
// of 3 and 5 members give 5 slots; no sets give 0, and the loop in AddSetCard then adds none. The
// bridge must be able to answer that event before the popup is built.
int LargestSet(const ScriptBridge& bus) {
  std::size_t largest = 0;
  for (const auto& set : *bus.Basic_GetEvent<RESOURCES___BACKROUND_SYNERGY__GET_DATAS>()) {
    largest = std::max(largest, set.Basic_backgrounds.size());
  }
  return static_cast<int>(largest);
}

void AddSetCard(MainScene& scene, Node& card, PopUpBuyBG& popUp) {
  popUp.MySynergy = Label(card, "", Plain(38).Unwrapped(), {Stretch(20), Top(16, 56)});
  Node& members = card.AddChild("Members", {Stretch(40), Top(80, 200)});
  const int count = LargestSet(scene.root.runtime().Shared<ScriptBridge>());
  for (int i = 0; i < count; ++i) {
    // The width is divided by the largest count, so a smaller set leaves some slots over.
    Node& member = members.AddChild("Member", {Cell(i, count, 30), Stretch()});
    popUp.members.push_back(
        {member, Thumbnail(member, "", {Stretch(), Top(0, 154)}),
         Label(member, "", Plain(29).Unwrapped(), {Stretch(), Bottom(0, 42)}),
         Picture(member, "icons/check", {Right(-14, 68), Top(-12, 68)}).node()});
  }
  Label(card, scene.Term("세트를 모두 모으면"), Plain(28, kPlum), {Stretch(20), Bottom(70, 40)});
  popUp.synergyEffect = Label(card, "", Plain(32, kDarkLeaf), {Stretch(20), Bottom(18, 52)});
}

}  // namespace

void BuildBackgroundPopup(MainScene& scene) {
  BackgroundPurchase& purchase = scene.Add<BackgroundPurchase>();
  PopUpBuyBG& popUp = purchase.popUp;
  const Frame dialog = scene.AddPopup(PANEL_NAME::POP_UP__BACKGROUND_BUY, "배경", 1180);
  CloseButton(dialog, BIND(purchase, BackgroundBuy_PopUpOff));
  popUp.node = dialog.node;
  popUp.MyTitle = dialog.title;

  Node& body = dialog.body;
  popUp.MySprite = Thumbnail(body, "", {Stretch(), Top(0, 420)});
  popUp.MyEffect = Label(body, "", Plain(34, kDarkLeaf), {Stretch(), Top(428, 64)});
  AddSetCard(scene, Plate(body, kCard, {Stretch(), Top(500, 404)}).node(), popUp);
  popUp.MyCost = Label(body, "", Plain(34), {Stretch(), Stretch(912, 132)});

  // The notice, the two single buttons and the season choice all take this place. They would
  // overlap if shown together, so whatever drives the popup has to leave just one of them active.
  constexpr Place kButtons{Stretch(), Bottom(0, 124)};
  popUp.NoMoneyText = Label(body, "", Plain(40, kAlert), kButtons);
  popUp.NoHave = DialogButton(dialog, 0, 1, kLeafButton, scene.Term("구매하기"),
                              BIND(purchase, BackgroundBuy_Buy))
                     .node();
  popUp.HaveSeason01 = DialogButton(dialog, 0, 1, kSunButton, scene.Term("적용하기"),
                                    BIND(purchase, ChoseSeasonBackGround, true))
                           .node();
  // An empty node groups the two season buttons, so that they can be shown or hidden as one. The
  // flag they pass is true for season 1 and false for season 2.
  Node& fields = body.AddChild("HaveSeason02", kButtons);
  TextButton(fields, kSunButton, scene.Term("시즌 1에 적용"), {Cell(0, 2, 24), Stretch()},
             BIND(purchase, ChoseSeasonBackGround, true));
  TextButton(fields, kAquaButton, scene.Term("시즌 2에 적용"), {Cell(1, 2, 24), Stretch()},
             BIND(purchase, ChoseSeasonBackGround, false));
  popUp.HaveSeason02 = fields;
}

}  // namespace featherfield
