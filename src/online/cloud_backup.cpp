#include "online/cloud_backup.h"

namespace featherfield {

std::optional<CloudChanges> BuildCloudCopy(Runtime&) { return std::nullopt; }

}  // namespace featherfield
