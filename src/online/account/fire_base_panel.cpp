#include "online/account/fire_base_panel.h"

#include <utility>

#include "core/app/data_manager.h"
#include "core/hub/prefs.h"
#include "online/account/cloud_transfers.h"
#include "online/account/gpgs_mng.h"

namespace featherfield {

// The feeder rests while the panel is open, so that the field holds still for its copy.
void FireBasePanel::OnEnable() {
  PF().isFoodAutoOnOff = false;
  Update();
}

// What a restore found is not known for long: another device may back up to the node meanwhile.
void FireBasePanel::OnDisable() {
  ShowLoadButton(false);
  PF().isFoodAutoOnOff = store().Get(kFeederOn);
  _alertPopUp->OnAnyButtonClick();
}

void FireBasePanel::Update() {
  // Without a node key no backup has anywhere to go, until one is settled.
  fireBaseStateText->SetText(
      data().userInfo.userID.empty()
          ? Localize("클라우드 연결 안 됨")
          : Localize(Instance<GPGS_Mng>()->isLogIn ? "로그인됨" : "로그인 안 됨"));
  if (data().lastSaveTime.empty()) return;
  lastSaveTimeText->SetText(Localize("마지막으로 저장된 시간") + Localize(kColonTerm) +
                            data().lastSaveTime);
}

void FireBasePanel::OnFBSaveBtnClick() {
  if (!data().IsInternetAvailable())
    return _alertPopUp->Tell(Localize("인터넷 연결을 확인해주세요"));
  _alertPopUp->Ask(Localize("데이터를 서버에 저장하시겠습니까?"), [this] { SaveData(); });
}

void FireBasePanel::OnFBLoadBtnClick() {
  if (!data().IsInternetAvailable()) return _alertPopUp->Tell(Localize("인터넷을 확인해주세요"));
  _alertPopUp->Ask(Localize("서버에 있는 데이터를 불러오시겠습니까?"), [this] { LoadData(); });
}

void FireBasePanel::OnLoadBtnClickNoData() {
  _alertPopUp->Tell(Localize("서버에 저장된 데이터가 없습니다."));
}

void FireBasePanel::SaveData() {
  Instance<CloudTransfers>()->SaveData(BeginTransfer("데이터 저장중입니다."));
}

void FireBasePanel::LoadData() {
  Instance<CloudTransfers>()->LoadData(BeginTransfer("데이터 로드 중 입니다."));
}

std::function<void(std::string)> FireBasePanel::BeginTransfer(const char* noticeTerm) {
  SetFree(false);
  _alertPopUp->Tell(Localize(noticeTerm));
  return [self = Handle<FireBasePanel>(this)](std::string ending) {
    if (!self) return;
    self->SetFree(true);
    self->ShowLoadButton(self->Instance<CloudTransfers>()->FoundNoCopy());
    self->_alertPopUp->Tell(std::move(ending));
  };
}

void FireBasePanel::SetFree(bool free) {
  constexpr float kBlockedOpacity = 0.5f;
  for (const Handle<Button>& button : {saveBtn, loadBtn, loadBtnNoData}) {
    button->interactable = free;
    button->node().opacity = free ? 1 : kBlockedOpacity;
  }
}

void FireBasePanel::ShowLoadButton(bool noData) {
  loadBtn->node().SetActive(!noData);
  loadBtnNoData->node().SetActive(noData);
}

}  // namespace featherfield
