#pragma once

#include <optional>

#include "platform/services/cloud_database.h"

namespace featherfield {

class Runtime;

// The whole cloud copy, as one update of the player's node: the store, what the lifetime object
// holds, and the doves on the field. Unless the main scene is running with its doves in place there
// is no copy to make: it logs why and answers nothing.
std::optional<CloudChanges> BuildCloudCopy(Runtime& runtime);

}  // namespace featherfield
