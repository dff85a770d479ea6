#pragma once

#include "platform/scene/node.h"

namespace featherfield {

// The banner that tells the player of a damaged save, and of saving that keeps failing, with the
// question before the window is closed on what is unsaved in a scene that has none of its own. It
// belongs under a node that outlives the scenes, and is built only once under the same one.
void BuildSaveNotice(Node& parent);

}  // namespace featherfield
