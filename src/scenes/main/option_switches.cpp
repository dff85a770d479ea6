/*
 * Builds the row of round switches on the main scene and the popups that explain them.
 * BuildOptionSwitches adds the components first, then the popups and last the buttons, because
 * each later step binds to what came before. A press on most switches goes to TogglePopups, whose
 * three `flip` actions lead on to OptionSwitches and LastDoveToGold; the feeder switch calls
 * OptionSwitches directly. LastDoveToGold is fetched, not added, so it must be in the scene
 * already.
 */
#include "shell/option_switches.h"

#include "field/last_dove_to_gold.h"
#include "scenes/main/main_scene.h"
#include "scenes/main/switch_row.h"
#include "shell/panels.h"
#include "shell/pop_up.h"
#include "shell/toggle_popups.h"

namespace featherfield {
namespace {

// The button is created at place 0 whatever its position will be and then handed to SwitchRow, so
// the order of these calls is the order in which the row receives its buttons. `on` is passed
// unmoved to RoundButton because the returned Look still needs it.
OptionSwitches::Look AddSwitch(MainScene& scene, Node& parent, std::string on, std::string off,
                               Action press) {
  const Button& button = RoundButton(parent, on, SwitchPlace(0), std::move(press));
  scene.Get<SwitchRow>().Append(button);
  // Relies on the icon being the first child of the button's face; anything put in front of it
  // would be taken for the switch's picture.
  return {*button.face->child(0).Get<Image>(), {std::move(on), std::move(off)}, PlateOf(button)};
}

// A picture over a few lines, with room for buttons below.
Frame AddNote(MainScene& scene, PANEL_NAME name, std::string_view titleTerm, std::string picture,
              std::string_view textTerm) {
  // Measured down the body, the tile runs from 10 to 230 and the text from 246 to 456.
  const Frame note = scene.AddPopup(name, titleTerm, 600);
  Node& tile = Plate(note.body, kTile, {Center(220), Top(10, 220)}).node();
  Picture(tile, std::move(picture), Whole(24));
  Label(note.body, scene.Term(textTerm), Plain(36), {Stretch(10), Top(246, 210)});
  return note;
}

Frame AddToggle(MainScene& scene, TogglePopups::Toggle& toggle, std::string_view titleTerm,
                std::string icon, std::string_view textTerm, Action confirm) {
  const Frame popup = AddNote(scene, toggle.popup, titleTerm, std::move(icon), textTerm);
  DialogButton(popup, 0, 2, kCreamButton, scene.Term("그대로 두기"),
               BIND(*popup.node.Get<PopUp>(), OnAnyButtonClick));
  // The confirm button starts with an empty label, which is kept in the toggle so that its wording
  // can be set later.
  toggle.confirmLabel = LabelOf(DialogButton(popup, 1, 2, kLeafButton, "", std::move(confirm)));
  return popup;
}

void BuildPopups(MainScene& scene, TogglePopups& popups) {
  AddToggle(scene, popups.wandering, "둘기 산책", "icons/wander_on", "둘기 산책 설명",
            BIND(popups, Panel_MoveOnOff_YBtn));
  const Frame merging = AddToggle(scene, popups.merging, "둘기 합치기", "icons/merge_on",
                                  "둘기 합치기 설명", BIND(popups, Panel_PlusOnOff_YBtn));
  AddToggle(scene, popups.autoExchange, "자동 교환", "icons/gold_feather", "자동 교환 설명",
            BIND(popups, Panel_AutoLastDoveToGold_YBtn));

  RoundButton(merging.body, "icons/question", {Right(0, kButtonSize), Top(10, kButtonSize)},
              BIND(popups, CupidOnOff));
  const Frame cupid = AddNote(scene, PANEL_NAME::POP_UP__CUPID_CHECK, "큐피드와 합치기",
                              "icons/heart", "큐피드와 합치기 설명");
  DialogButton(cupid, 0, 1, kLeafButton, scene.Term("알겠어요"), BIND(popups, CupidOnPanelBtn));
}

}  // namespace

void BuildOptionSwitches(MainScene& scene) {
  OptionSwitches& switches = scene.Add<OptionSwitches>();
  scene.Add<SwitchRow>();
  TogglePopups& popups = scene.Add<TogglePopups>();
  popups.wandering.flip = BIND(switches, MoveOnOff);
  popups.merging.flip = BIND(switches, PlusOnOff);
  popups.autoExchange.flip = BIND(scene.Get<LastDoveToGold>(), LastDoveToGold_Doing);
  BuildPopups(scene, popups);

  Node& row = *scene.Panel(PANEL_NAME::ON_OFF__BTNS);
  switches.moveOnOff =
      AddSwitch(scene, row, "icons/wander_on", "icons/wander_off", BIND(popups, Panel_MoveOnOff));
  switches.plusOnOff =
      AddSwitch(scene, row, "icons/merge_on", "icons/merge_off", BIND(popups, Panel_PlusOnOff));

  // Two nested nodes keep two conditions apart: the outer one is tied to season 1, the inner one
  // starts hidden and is what `foodAutoButton` switches.
  switches.foodAutoButton =
      scene.OnlyIn(SEASON::_1, row.AddChild("Season1", Whole())).AddHiddenChild("Feeder", Whole());
  switches.foodAutoOnOff = AddSwitch(scene, *switches.foodAutoButton, "icons/feeder",
                                     "icons/feeder_off", BIND(switches, FoodAutoOnOff));
  // Drops the plate that AddSwitch filled in, so this Look holds only its picture and the two
  // picture names.
  switches.foodAutoOnOff.back = {};

  LastDoveToGold& autoExchange = scene.Get<LastDoveToGold>();
  // Built without AddSwitch because it has a single picture with a badge in the corner instead of
  // an on and off pair. Its node and plate go to LastDoveToGold.
  const Button& exchange = RoundButton(row, "icons/gold_feather", SwitchPlace(0),
                                       BIND(popups, Panel_AutoLastDoveToGold));
  Picture(*exchange.face, "icons/swap", {Right(-4, 50), Bottom(0, 50)});
  scene.Get<SwitchRow>().Append(exchange);
  autoExchange.LastDoveToGold_btn = exchange.node();
  autoExchange.LastDoveToGold_back = PlateOf(exchange);
}

}  // namespace featherfield
