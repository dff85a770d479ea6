/*
 * Builds the cloud backup panel: an explanation, a pill with the account state and last save time,
 * and the buttons to save and load. FireBasePanel sits on the panel's own node and gets references
 * to what it must change.
 */
#include "online/account/fire_base_panel.h"
#include "scenes/account_screens.h"
#include "scenes/main/main_scene.h"

namespace featherfield {

void BuildCloudPanel(MainScene& scene) {
  const Frame frame = scene.AddPanel(PANEL_NAME::CLOUD_PANEL, "클라우드 백업");
  KeepShort(frame, *scene.Panel(PANEL_NAME::BACK_ARROW));
  FireBasePanel& panel = frame.node.Add<FireBasePanel>();

  Node& card = Plate(frame.body, kCard, {Stretch(), Top(10, 600)}).node();
  Bob(Picture(card, "icons/cloud", {Center(260), Top(24, 260)}).node(), 12, 2.4f);
  Label(card, scene.Term("구글 저장 설명"), Plain(36), {Stretch(44), Stretch(300, 24)});

  Node& state = Plate(frame.body, kPill, {Stretch(), Top(634, 170)}).node();
  panel.fireBaseStateText = Label(state, "", Plain(36, kWhite), {Stretch(36), Top(20, 62)});
  // Starts with the wording for no backup yet, which stands until the component writes a time.
  panel.lastSaveTimeText =
      Label(state, scene.Term("아직 백업 없음"), Plain(36, kSun), {Stretch(36), Top(86, 62)});

  panel.saveBtn = TextButton(frame.body, kLeafButton, scene.Term("지금 백업"),
                             {Cell(0, 2, 24), Top(834, 150)}, BIND(panel, OnFBSaveBtnClick));
  // Both load buttons have the same caption and place but different handlers. The one for missing
  // data starts inactive, and they have to be switched as a pair, or one would cover the other.
  constexpr Place kLoadPlace{Cell(1, 2, 24), Top(834, 150)};
  panel.loadBtn = TextButton(frame.body, kSunButton, scene.Term("백업 불러오기"), kLoadPlace,
                             BIND(panel, OnFBLoadBtnClick));
  panel.loadBtnNoData = TextButton(frame.body, kSunButton, scene.Term("백업 불러오기"), kLoadPlace,
                                   BIND(panel, OnLoadBtnClickNoData));
  panel.loadBtnNoData->node().SetActive(false);
  panel._alertPopUp = BuildAlert(scene.popupCanvas, "클라우드 백업");
}

}  // namespace featherfield
