#pragma once

#include "core/game_component.h"
#include "core/timeline/scene1.h"
#include "online/account/alert_pop_up.h"
#include "online/account/fb_manager.h"

namespace featherfield {

// Settles the account while the intro plays: network, cloud, minimum version, the account's node,
// and then the start button. A step that does not answer in time starts the chain over.
class StartManager : public GameComponent {
 public:
  Handle<scene1> sc1;
  Handle<Node> startButton;
  Handle<Node> loadingTier;
  Handle<Node> tryAgainPanel;
  Handle<Node> versionDifPanel;
  Handle<Node> socialLoginAgainPanel;
  Handle<AlertPopUp> alertPopUp;

  void OnStartButtonClick();
  void OnTryAgainButtonClick() { stat = STATUS::InternetCheck; }
  void GPGSLogin();
  void Quit() { runtime().RequestQuit(); }

 private:
  void Start() override;
  void Update() override;

  void TakeStep();
  void ShowProgress();
  // Pauses, and answers where the cloud manager is to report.
  FBManager::Report AwaitCloud();
  void RefuseVersion();
  void LoadDataAlertPopUp();
  void ResetServerDataAlertPopUp();

  STATUS stat = STATUS::InternetCheck;
  float pauseTime = 0;
  int signInAnswersSeen_ = 0;
};

}  // namespace featherfield
