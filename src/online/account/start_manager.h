#pragma once

#include <memory>

#include "core/game_component.h"
#include "core/timeline/scene1.h"
#include "online/account/alert_pop_up.h"
#include "online/account/fb_manager.h"

namespace featherfield {

// Settles the account while the intro plays: network, cloud, minimum version, the account's node,
// and then the start button. A step that does not answer in time starts the chain over, and only
// the answer of the step that the chain waits for moves it. When the cloud keeps failing, the
// player may go on without it.
class StartManager : public GameComponent {
 public:
  Handle<scene1> sc1;
  Handle<Node> startButton;
  Handle<Node> loadingTier;
  Handle<Node> tryAgainPanel;
  Handle<Node> versionDifPanel;
  Handle<Node> socialLoginAgainPanel;
  Handle<Node> cloudTroublePanel;
  Handle<AlertPopUp> alertPopUp;

  void OnStartButtonClick();
  void OnTryAgainButtonClick();
  // Into the game with the save on this device. The account is settled at a later backup.
  void OnPlayWithoutCloudClick() { OnStartButtonClick(); }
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

  bool IsOffline() const;
  // Whether the cloud has kept the chain from its end for long enough to tell the player.
  bool IsInTrouble() const;

  STATUS stat = STATUS::InternetCheck;
  float pauseTime = 0;
  // How long the chain has tried, since it began or the player asked it to try again, without the
  // account being settled. Time that the player or the version panel holds it is not counted.
  float troubleTime_ = 0;
  // Lives as long as the routine of the step that the chain waits for.
  std::weak_ptr<const int> step_;
  int signInAnswersSeen_ = 0;
};

}  // namespace featherfield
