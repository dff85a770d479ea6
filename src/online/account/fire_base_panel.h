#pragma once

#include <functional>
#include <string>

#include "core/game_component.h"
#include "online/account/alert_pop_up.h"
#include "platform/widgets/button.h"

namespace featherfield {

// The cloud panel: back up now, or restore. It sits on the panel's own node.
class FireBasePanel : public GameComponent {
 public:
  Handle<AlertPopUp> _alertPopUp;
  Handle<Button> saveBtn;
  Handle<Button> loadBtn;
  // Stands in for the load button once a restore from this panel has found nothing to load.
  Handle<Button> loadBtnNoData;
  Handle<Text> fireBaseStateText;
  Handle<Text> lastSaveTimeText;

  void OnFBSaveBtnClick();
  void OnFBLoadBtnClick();
  void OnLoadBtnClickNoData();

 private:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  void SaveData();
  void LoadData();
  // Blocks the buttons and says so. What it answers frees them, however the transfer ends.
  std::function<void(std::string)> BeginTransfer(const char* noticeTerm);
  void SetFree(bool free);
  void ShowLoadButton(bool noData);
};

}  // namespace featherfield
