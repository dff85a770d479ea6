#include "online/account/start_manager.h"

#include <string>
#include <utility>

#include "core/links.h"
#include "online/account/cloud_transfers.h"
#include "online/account/gpgs_mng.h"
#include "shop/golden/gold_upgrades.h"

namespace featherfield {
namespace {

constexpr float kWatchdogSeconds = 3;
// A step under way may wait for two requests in turn, and the REST backend gives each 15 s once it
// is sent: it is given that long, and a little more.
constexpr float kAnswerSeconds = 32;
// Past this, the player is told that the cloud is slow or cannot be reached, and may go on without.
constexpr float kTroubleSeconds = 8;
// Once a step has failed, a server that fails at once is not asked faster than this.
constexpr float kRetrySeconds = 1;

}  // namespace

void StartManager::Start() {
  // A restore from the field leaves it set through the restart, and it holds the watchdog back.
  Instance<CloudBackup>()->isLoading = false;
  if (data().isDebugBuild) {
    store().Set(kGoldenFeathersEarned, 0);
    store().SetAndSave(kHighestDove, 0);
  }
  const std::string background = store().Get(kSeason1Background);
  if (background.size() <= 2 || (background[0] != 'b' && background[0] != 's')) {
    store().Set(kSeason1Background, std::string(kSeason1Background.fallback));
  }
}

void StartManager::Update() {
  // A sign-in that answers may have changed the account, and an open question is about the old one.
  const int answers = Instance<GPGS_Mng>()->SignInAnswers();
  if (std::exchange(signInAnswersSeen_, answers) != answers) {
    stat = STATUS::InternetCheck;
    if (alertPopUp->IsAsking()) alertPopUp->OnAnyButtonClick();
  }

  TakeStep();
  // The step ended without moving the chain: its request failed.
  if (stat == STATUS::Pause && isAsking_ && step_.expired()) {
    isAsking_ = false;
    NoteFailure();
  }
  ShowProgress();

  const bool isWaitingForPlayer = alertPopUp->IsShown() || Instance<CloudBackup>()->isLoading;
  pauseTime = stat == STATUS::Pause && !isWaitingForPlayer ? pauseTime + DeltaTime() : 0;
  sinceAsked_ += DeltaTime();
  if (pauseTime > (IsUnderWay() ? kAnswerSeconds : kWatchdogSeconds)) {
    if (IsUnderWay()) {  // An answer this late is lost.
      failure_ = CloudAnswer::Fault::kLine;
      failedAt_ = asked_;
    }
    isAsking_ = false;
    stat = STATUS::InternetCheck;
  }

  const bool isSettled = stat == STATUS::AccountReady || stat == STATUS::Complete;
  const bool isHeld = isWaitingForPlayer || IsOffline() || versionDifPanel->activeSelf() ||
                      stat == STATUS::VersionDinied || stat == STATUS::FirstConnectButHasServerData;
  troubleTime_ =
      isSettled ? 0 : troubleTime_ + (isHeld || !hasAsked_ || !sc1->isEnd ? 0 : DeltaTime());
  if (isSettled) failure_.reset();
}

bool StartManager::IsOffline() const {
  return stat == STATUS::InternetCheck && !data().IsInternetAvailable();
}

StartManager::Trouble StartManager::CurrentTrouble() const {
  if (!sc1->isEnd || stat == STATUS::Complete || alertPopUp->IsShown() ||
      versionDifPanel->activeSelf() || IsOffline()) {
    return Trouble::kNone;
  }
  // Waiting would not mend these.
  if (failure_ == CloudAnswer::Fault::kCertificate) return Trouble::kCertificate;
  if (failure_ == CloudAnswer::Fault::kAuthorities) return Trouble::kAuthorities;
  if (troubleTime_ <= kTroubleSeconds) return Trouble::kNone;
  return failure_ ? Trouble::kUnreachable : Trouble::kSlow;
}

void StartManager::OnTryAgainButtonClick() {
  // Asking again would only put off the answer of a request under way.
  if (stat == STATUS::Pause && !IsUnderWay()) stat = STATUS::InternetCheck;
  troubleTime_ = 0;
  failure_.reset();
}

FBManager::Report StartManager::AwaitCloud() {
  asked_ = stat;
  stat = STATUS::Pause;
  pauseTime = 0;
  sinceAsked_ = 0;
  hasAsked_ = true;
  isAsking_ = true;
  auto step = std::make_shared<const int>();
  step_ = step;
  return [self = Handle<StartManager>(this), step = std::move(step)](STATUS next) {
    // The chain has moved on from a step that answers late: it was given up, or the chain is over.
    if (!self || self->step_.lock() != step || self->stat != STATUS::Pause) return false;
    self->isAsking_ = false;
    // A step that leads back to where it began, or further, failed. Once the step that failed, or
    // one after it, leads on, the cloud is answering again.
    if (next <= self->asked_) {
      self->NoteFailure();
    } else if (self->asked_ >= self->failedAt_) {
      self->failure_.reset();
    }
    self->stat = next;
    return true;
  };
}

void StartManager::NoteFailure() {
  failure_ = Instance<FBManager>()->LastFault().value_or(CloudAnswer::Fault::kLine);
  failedAt_ = asked_;
}

void StartManager::TakeStep() {
  FBManager& cloud = *Instance<FBManager>();
  // After a failure nothing changes by asking at once, and a server that fails fast is spared.
  const bool mayAsk = !failure_ || sinceAsked_ >= kRetrySeconds;
  switch (stat) {
    case STATUS::InternetCheck:
      if (data().IsInternetAvailable()) stat = STATUS::InternetReady;
      break;
    case STATUS::InternetReady:
      if (mayAsk) cloud.FirebaseInit(AwaitCloud());
      break;
    case STATUS::FirebaseReady:
      if (mayAsk) cloud.CheckCurrentVersion(AwaitCloud());
      break;
    case STATUS::VersionChecked:
      sc1->VersionCheck = true;
      versionDifPanel->SetActive(false);
      if (mayAsk) cloud.SearchUserId(AwaitCloud());
      break;
    case STATUS::VersionDinied: RefuseVersion(); break;
    case STATUS::FirstConnectButHasServerData:
      if (!sc1->isEnd) break;
      stat = STATUS::Pause;
      if (!alertPopUp->IsShown() && !Instance<CloudBackup>()->isLoading) LoadDataAlertPopUp();
      break;
    case STATUS::FBJoin:
      if (mayAsk) cloud.JoinID(AwaitCloud());
      break;
    case STATUS::AccountReady:
      if (sc1->isEnd) stat = STATUS::Complete;
      break;
    case STATUS::Pause:
    case STATUS::Complete: break;
  }
}

void StartManager::ShowProgress() {
  const bool isOver = sc1->isEnd;
  const bool isOffline = IsOffline();
  const Trouble trouble = CurrentTrouble();
  const GPGS_Mng& services = *Instance<GPGS_Mng>();
  startButton->SetActive(stat == STATUS::Complete);
  tryAgainPanel->SetActive(isOver && isOffline);
  cloudSlowPanel->SetActive(trouble == Trouble::kSlow);
  cloudTroublePanel->SetActive(trouble == Trouble::kUnreachable);
  certificatePanel->SetActive(trouble == Trouble::kCertificate);
  authoritiesPanel->SetActive(trouble == Trouble::kAuthorities);
  // Not under a question or a message, where the game waits for the player and not the cloud.
  loadingTier->SetActive(isOver && !isOffline && trouble == Trouble::kNone &&
                         stat != STATUS::Complete && !versionDifPanel->activeSelf() &&
                         !alertPopUp->IsShown());
  socialLoginAgainPanel->SetActive(isOver && services.HasSignInFailed() &&
                                   data().IsInternetAvailable());
}

void StartManager::RefuseVersion() {
  sc1->VersionCheck = false;
  if (!sc1->isEnd) return;
  stat = STATUS::Pause;  // The watchdog asks again; the store page opens only the first time.
  if (versionDifPanel->activeSelf()) return;
  versionDifPanel->SetActive(true);
  OpenLinkSetting(runtime().services(), "store");
}

// However a restore ends, the watchdog runs the chain again once the player has read of it.
void StartManager::LoadDataAlertPopUp() {
  const auto load = [this] {
    alertPopUp->Tell(Localize("데이터 로드 중 입니다."));
    Instance<CloudTransfers>()->LoadData(alertPopUp->Teller());
  };
  alertPopUp->Ask(Localize("저장된 유저 데이터가 있습니다. 불러오시겠습니까?"), load,
                  [this] { ResetServerDataAlertPopUp(); });
}

void StartManager::ResetServerDataAlertPopUp() {
  alertPopUp->Ask(
      Localize("다시 새로 시작하시겠습니까?"), [this] { stat = STATUS::FBJoin; },
      [this] { LoadDataAlertPopUp(); });
}

void StartManager::OnStartButtonClick() { data().LoadScene(kMainScene); }
void StartManager::GPGSLogin() { Instance<GPGS_Mng>()->GooglePlayActivate(); }

}  // namespace featherfield
