#pragma once

namespace featherfield {

// How far the loading scene has come in settling the account, in the chain's order: a step that
// leads to a state no later than its own has failed.
enum class STATUS {
  Pause,  // Waiting for the cloud.
  InternetCheck,
  InternetReady,
  FirebaseReady,
  VersionChecked,
  VersionDinied,
  FirstConnectButHasServerData,  // The account has a copy that this device has never seen.
  FBJoin,
  AccountReady,
  Complete,
};

}  // namespace featherfield
