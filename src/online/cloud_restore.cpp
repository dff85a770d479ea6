#include "online/cloud_restore.h"

namespace featherfield {

RestoreResult RestoreFromCloud(Runtime&, const CloudAnswer&) { return {}; }

}  // namespace featherfield
