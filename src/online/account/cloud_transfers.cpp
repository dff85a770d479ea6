#include "online/account/cloud_transfers.h"

#include <optional>
#include <utility>

#include "core/app/data_manager.h"
#include "online/account/backup_time.h"
#include "online/account/fb_manager.h"
#include "online/account/lasting_fault.h"
#include "online/cloud_backup.h"
#include "online/cloud_restore.h"
#include "online/online_keys.h"
#include "platform/base/log.h"
#include "platform/services/clock.h"
#include "platform/services/cloud_database.h"

namespace featherfield {
namespace {

constexpr const char* kNoNodeKey = "파이어베이스 아이디 할당 불가.";
constexpr const char* kFailed = "서버 저장 실패!";

}  // namespace

std::string CloudTransfers::Failed(std::string failed, const CloudAnswer& answer) const {
  const char* lasting = answer.error ? LastingFaultTerm(answer.fault) : nullptr;
  return lasting ? std::move(failed) + "\n" + Localize(lasting) : std::move(failed);
}

// Without a node the account was not found, and asking again helps unless the cloud refused us.
std::string CloudTransfers::NoNodeKey(std::string failed) const {
  const char* lasting = LastingFaultTerm(Instance<FBManager>()->LastFault());
  return lasting ? std::move(failed) + "\n" + Localize(lasting) : Localize(kNoNodeKey);
}

std::string CloudTransfers::LoadFailed() const {
  return Localize("불러오기") + " " + Localize("실패");
}

void CloudTransfers::SaveData() {
  SaveData([](const std::string&) {});
}

Routine CloudTransfers::Upload(Report report) {
  // The loading scene may have let the player in before the account had a node.
  if (data().userInfo.userID.empty() && !isLoading) co_await Instance<FBManager>()->SettleLater();
  const std::string key = data().userInfo.userID;
  if (key.empty()) {
    report(NoNodeKey(Localize(kFailed)));
    co_return;
  }

  CloudDatabase& cloud = runtime().services().cloud;
  bool isNodeEmpty = false;
  CloudAnswer before;
  if (!isLoading) {
    before = co_await cloud.Read(CloudNodePath(key) + "/DATA");
    if (before.error) Log("The read before a backup failed: " + *before.error);
    isNodeEmpty = before.Succeeded() && before.value.IsNull();
  }
  // Another device may have filled the node since this one found it empty.
  const bool mayReplace = isNodeEmpty || key == lastSentTo_ || store().Get(kOwnCloudNode(key));
  if (!mayReplace && !before.Succeeded()) {
    // Nothing says whose the node is: the next backup reads it again.
    const char* lasting = LastingFaultTerm(before.fault);
    report(Localize(kFailed) + "\n" + Localize(lasting ? lasting : "클라우드 읽기 실패"));
    co_return;
  }
  if (!mayReplace && !isLoading) {
    // The backup every half hour would say so each time.
    if (!std::exchange(refusalLogged_, true)) {
      Log("No backup is sent while the node may hold another device's copy.");
    }
    report(Localize(kFailed) + "\n" + Localize("다른 기기의 백업"));
    co_return;
  }
  // Asked after the read, which gave a restore the time to begin.
  std::optional<CloudChanges> copy = isLoading ? std::nullopt : BuildCloudCopy(runtime());
  if (!copy) {
    report(Localize(kFailed));
    co_return;
  }

  lastSentTo_ = key;
  const CloudAnswer written = co_await cloud.Update(CloudNodePath(key), *std::move(copy));
  if (written.error) {
    Log("The backup failed: " + *written.error);
  } else {
    store().Set(kOwnCloudNode(key), true);
    foundNoCopy_ = false;
    data().lastSaveTime = BackupTimeText(runtime().services().clock.LocalTime());
    data().Save();
  }
  report(written.error ? Failed(Localize(kFailed), written) : Localize("서버 저장 완료!"));
}

Routine CloudTransfers::Download(Report report) {
  Log("Reading the cloud copy.");
  NowState += "파이어베이스 불러오기 시작\n";
  if (data().userInfo.userID.empty() && !isLoading) co_await Instance<FBManager>()->SettleLater();
  const std::string key = data().userInfo.userID;
  if (key.empty()) {
    report(NoNodeKey(LoadFailed()));
    co_return;
  }

  isLoading = true;
  CloudAnswer node = co_await runtime().services().cloud.Read(CloudNodePath(key));
  // A restore makes the account's node this device's own, so it must be the one that was read.
  if (key != data().userInfo.userID) node.error = "the account has changed";
  const RestoreResult result = RestoreFromCloud(runtime(), node);
  NowState += result.status;
  // Left set through the restart, so that no backup sends the save that is being replaced.
  if (result.ending == RestoreResult::Ending::kRestored && runtime().SceneIndex() >= kMainScene) {
    co_return;
  }
  isLoading = false;
  foundNoCopy_ = result.ending == RestoreResult::Ending::kNoData;

  switch (result.ending) {
    case RestoreResult::Ending::kRestored:
      report(Localize("불러오기") + " " + Localize("성공"));
      break;
    case RestoreResult::Ending::kNoData: report(Localize("저장된 데이터가 없습니다")); break;
    case RestoreResult::Ending::kFailed:
      NowState += "파이어베이스 데이터 불러오기 실패\n" + result.error + "\n";
      report(Failed(LoadFailed(), node) +
             (data().isDebugBuild ? "\n<size=20>" + NowState + "</size>" : ""));
      break;
  }
}

}  // namespace featherfield
