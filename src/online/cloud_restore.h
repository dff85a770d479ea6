#pragma once

#include <string>

#include "platform/services/cloud_database.h"

namespace featherfield {

class Runtime;

struct RestoreResult {
  enum class Ending { kRestored, kNoData, kFailed };
  Ending ending = Ending::kFailed;
  std::string status;  // How far it came, for NowState: lines that each end in "\n".
  std::string error;   // What was wrong, after a failure.
};

// Replaces the local save with the player's node, given the answer to a read of it, and logs how it
// went. The whole copy is checked first: any ending but kRestored has changed nothing at all.
//
// After kRestored the store, with "FirstConnect" at -1, is one commit at the end of this frame. In
// the main scene the game then restarts from the logo, and nothing that the old scene still writes
// reaches the restored save. Elsewhere the lifetime object holds the restored values at once.
// Alerts and `isLoading` are the caller's.
RestoreResult RestoreFromCloud(Runtime& runtime, const CloudAnswer& node);

}  // namespace featherfield
