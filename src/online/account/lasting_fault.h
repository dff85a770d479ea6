#pragma once

#include <optional>

#include "platform/services/cloud_database.h"

namespace featherfield {

// The term that tells the player why the cloud cannot be reached, for a failure that asking again
// cannot mend, or null for one that may pass.
const char* LastingFaultTerm(std::optional<CloudAnswer::Fault> fault);

}  // namespace featherfield
