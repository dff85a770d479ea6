#pragma once

#include <optional>
#include <vector>

#include "online/cloud_values.h"
#include "platform/scene/node.h"

// The doves on the field as the cloud copy has them. The dove with index 3 in the hub's list is
//   "DOVE3_TAG": "DOVE12", "DOVE3_POS": "1.5,-2.25"
// Both ways, only the first 61 doves of each season are taken.

namespace featherfield {

// Nothing when one of them is gone or is no dove: a part of the flock must never replace a copy.
std::optional<Json> SaveDoveNumAndPos(const std::vector<Handle<Node>>& doves);

// Stages the count of each level and the places. Throws MalformedCopy.
void FBLoadDoveNumAndPos(const Json& map, StagedWrites& writes);

}  // namespace featherfield
