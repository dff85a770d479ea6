#pragma once

#include <memory>
#include <optional>

#include "core/game_component.h"
#include "core/timeline/scene1.h"
#include "online/account/alert_pop_up.h"
#include "online/account/fb_manager.h"
#include "platform/services/cloud_database.h"

namespace featherfield {

// Settles the account while the intro plays: network, cloud, minimum version, the account's node,
// and then the start button. A step that ends without an answer is asked again; only the answer of
// the step that the chain waits for moves it. When the cloud is slow or keeps failing, the player
// is told which, and may go on without it.
class StartManager : public GameComponent {
 public:
  Handle<scene1> sc1;
  Handle<Node> startButton;
  Handle<Node> loadingTier;
  Handle<Node> tryAgainPanel;
  Handle<Node> versionDifPanel;
  Handle<Node> socialLoginAgainPanel;
  Handle<Node> cloudSlowPanel;
  Handle<Node> cloudTroublePanel;
  // Asking again cannot help with these.
  Handle<Node> certificatePanel;
  Handle<Node> authoritiesPanel;
  Handle<AlertPopUp> alertPopUp;

  void OnStartButtonClick();
  // Asks again what has failed, lets what is under way go on, and tells of trouble only after
  // another while of it.
  void OnTryAgainButtonClick();
  void OnKeepWaitingClick() { OnTryAgainButtonClick(); }
  // Into the game with the save on this device. The account is settled at a later backup.
  void OnPlayWithoutCloudClick() { OnStartButtonClick(); }
  void GPGSLogin();
  void Quit() { runtime().RequestQuit(); }

 private:
  // What stands between the player and the start button, as far as the cloud is concerned.
  enum class Trouble { kNone, kSlow, kUnreachable, kCertificate, kAuthorities };

  void Start() override;
  void Update() override;

  void TakeStep();
  void ShowProgress();
  // Pauses, and answers where the cloud manager is to report.
  FBManager::Report AwaitCloud();
  void NoteFailure();
  void RefuseVersion();
  void LoadDataAlertPopUp();
  void ResetServerDataAlertPopUp();

  bool IsOffline() const;
  bool IsUnderWay() const { return isAsking_ && !step_.expired(); }
  Trouble CurrentTrouble() const;

  STATUS stat = STATUS::InternetCheck;
  STATUS asked_ = STATUS::Pause;  // The state whose step the chain waits for.
  bool isAsking_ = false;         // That step has neither moved the chain nor ended.
  float pauseTime = 0;
  float sinceAsked_ = 0;
  // How long the player has waited on the chain, since the intro ended (and it had asked) or the
  // player's last Try again, without the account being settled: the intro hides the first requests.
  // Time that the player or the version panel holds it is not counted.
  float troubleTime_ = 0;
  bool hasAsked_ = false;
  // Why a step last failed, since the start or the last Try again, until that step answers. None
  // while all is only slow.
  std::optional<CloudAnswer::Fault> failure_;
  STATUS failedAt_ = STATUS::Pause;  // The state whose step failed.
  // Lives as long as the routine of the step that the chain waits for.
  std::weak_ptr<const int> step_;
  int signInAnswersSeen_ = 0;
};

}  // namespace featherfield
