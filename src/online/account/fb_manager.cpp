#include "online/account/fb_manager.h"

#include <algorithm>
#include <array>

#include "core/app/scene_index.h"
#include "online/account/backup_time.h"
#include "online/account/version_rule.h"
#include "online/online_keys.h"
#include "platform/base/log.h"
#include "platform/services/clock.h"
#include "platform/services/cloud_database.h"
#include "platform/services/device.h"

namespace featherfield {
namespace {

const char* TypeName(ACCOUNT_TYPE type) {
  return std::array{"GUEST", "GOOGLE", "APPLE"}.at(static_cast<std::size_t>(type));
}

// libcurl's words tell how long a failure took and how much had come by then, which differ from one
// try to the next. Without those counts, the same failure gives the same reason.
std::string Reason(std::string_view line) {
  constexpr std::string_view kDigits = "0123456789";
  constexpr std::array<std::string_view, 4> kUnits{" ms", " milliseconds", " bytes", " out of"};
  std::string reason;
  for (std::size_t at = 0; at < line.size();) {
    const std::size_t end = std::min(line.find_first_not_of(kDigits, at), line.size());
    if (end == at) {
      reason += line[at++];
      continue;
    }
    const std::string_view after = line.substr(end);
    const bool isCount = std::ranges::any_of(
        kUnits, [after](std::string_view unit) { return after.starts_with(unit); });
    reason += isCount ? std::string_view("#") : line.substr(at, end - at);
    at = end;
  }
  return reason;
}

}  // namespace

std::string CloudNodePath(const std::string& nodeKey) { return "GameData/" + nodeKey; }

void FBManager::NoteAnswer(std::string_view what, const CloudAnswer& answer) {
  lastFault_ = answer.Succeeded() ? std::nullopt : std::optional(answer.fault);
  if (answer.Succeeded()) return;
  const std::string line = std::string(what) + " failed: " + *answer.error;
  if (failuresLogged_.insert(Reason(line)).second) Log(line);
}

Routine FBManager::CheckDependencies(Report report) {
  const CloudAnswer answer = co_await cloud().CheckDependencies();
  NoteAnswer("Starting the cloud", answer);
  report(answer.Succeeded() ? STATUS::FirebaseReady : STATUS::InternetReady);
}

Routine FBManager::ReadVersion(Report report) {
  if (data().isDebugBuild) {
    Log("The version check is skipped in a development build.");
    report(STATUS::VersionChecked);
    co_return;
  }
  const CloudAnswer answer = co_await cloud().Read("System/Version");
  NoteAnswer("Reading the minimum version", answer);
  // Without a version text the server is not set up, and no update would help: that is no refusal.
  const std::string* text = answer.Succeeded() ? answer.value.AsString() : nullptr;
  if (!text || !IsVersionText(*text)) {
    if (answer.Succeeded()) NoteAnswer("Reading the minimum version", {"it is not a version", {}});
    co_return;
  }

  const std::string& version = *text;
  const std::string ours(runtime().services().device.AppVersion());
  const bool accepted = VersionCompare(version, ours);
  Log("The oldest version allowed to play is " + version + "; this is " + ours +
      (accepted ? ", which may." : ", which may not."));
  report(accepted ? STATUS::VersionChecked : STATUS::VersionDinied);
}

std::string FBManager::IndexEntry() {
  UserInfo& account = data().userInfo;
  if (const std::optional<UserInfo>& backup = runtime().Shared<UserDataBackup>().userInfo) {
    account.accountType = backup->accountType;
    account.accountID = backup->accountID;
  }
  return TypeName(account.accountType) + ("/" + EscapeCloudKey(account.accountID));
}

Routine FBManager::LookUp(Report report) {
  const std::string entry = IndexEntry();
  const CloudAnswer index = co_await cloud().Read("User/" + entry);
  NoteAnswer("Looking the account up", index);
  if (entry != IndexEntry()) co_return;  // A sign-in has answered meanwhile and starts over.
  if (index.Succeeded() && index.value.IsNull()) {
    report(STATUS::FBJoin);
    co_return;
  }
  const std::string* key = index.Succeeded() ? index.value.AsString() : nullptr;
  if (!key || !IsCloudKey(*key)) {
    report(STATUS::FirebaseReady);
    co_return;
  }

  if (!store().Get(kOwnCloudNode(*key))) {
    const CloudAnswer node = co_await cloud().Read(CloudNodePath(*key));
    NoteAnswer("Reading the account's node", node);
    // Without an answer nobody knows whether there is a copy to lose. The watchdog asks again.
    if (entry != IndexEntry() || !node.Succeeded()) co_return;
    if (!node.value["DATA"].IsNull() && !store().Get(kOwnCloudNode(*key))) {
      // To restore from; no backup goes there until it is our own.
      if (report(STATUS::FirstConnectButHasServerData)) data().userInfo.userID = *key;
      co_return;
    }
  }
  if (report(STATUS::AccountReady)) Settle(*key);
}

Routine FBManager::Join(Report report) {
  const std::string entry = IndexEntry();
  const Future<std::string> made;
  co_await MakeNode(entry, made);
  if (entry != IndexEntry()) co_return;
  if (report(STATUS::AccountReady)) Settle(made.answer());
}

Routine FBManager::MakeNode(std::string entry, Future<std::string> made) {
  const UserInfo account = data().userInfo;
  const std::string key = cloud().PushKey();

  CloudChanges owner;
  owner["UserInfo/Type"] = TypeName(account.accountType);
  owner["UserInfo/AccountID"] = account.accountID;
  owner["UserInfo/CreateTime"] = BackupTimeText(runtime().services().clock.LocalTime());
  cloud().Update(CloudNodePath(key), std::move(owner));

  CloudChanges index;
  index[entry] = key;
  const CloudAnswer written = co_await cloud().Update("User", std::move(index));
  NoteAnswer("Writing the account's index entry", written);
  // A copy under a key that the index lacks could never be found again.
  made.Fulfil(written.Succeeded() ? key : "");
}

Routine FBManager::SettleLater() {
  // The loading scene settles the account itself: beside it, this could make a second node.
  if (isSettlingLater_ || runtime().SceneIndex() < kMainScene) co_return;
  isSettlingLater_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{isSettlingLater_};

  if (!data().isDebugBuild) {
    const CloudAnswer version = co_await cloud().Read("System/Version");
    NoteAnswer("Reading the minimum version", version);
    const std::string* text = version.Succeeded() ? version.value.AsString() : nullptr;
    if (!text || !VersionCompare(*text, runtime().services().device.AppVersion())) co_return;
  }
  const std::string entry = IndexEntry();
  const CloudAnswer index = co_await cloud().Read("User/" + entry);
  NoteAnswer("Looking the account up", index);
  if (entry != IndexEntry() || !index.Succeeded() || !data().userInfo.userID.empty()) co_return;
  if (index.value.IsNull()) {
    const Future<std::string> made;
    co_await MakeNode(entry, made);
    if (entry == IndexEntry() && !made.answer().empty()) Settle(made.answer());
    co_return;
  }
  // A copy that is there already may be another device's: the backup asks whose it is.
  const std::string* key = index.value.AsString();
  if (key && IsCloudKey(*key)) data().userInfo.userID = *key;
}

void FBManager::Settle(const std::string& nodeKey) {
  data().userInfo.userID = nodeKey;
  store().SetAndSave(kFirstConnect, -1);
}

}  // namespace featherfield
