#pragma once

#include "platform/scene/node.h"

namespace featherfield {

// The banner that tells the player of a damaged save, and of saving that keeps failing. It belongs
// under a node that outlives the scenes, and is built only once under the same one.
void BuildSaveNotice(Node& parent);

}  // namespace featherfield
