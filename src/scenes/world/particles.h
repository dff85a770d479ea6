#pragma once

#include "platform/scene/node.h"

// Short bursts in the world. Each plays once, in well under a second; whoever makes one destroys
// it.

namespace featherfield {

Node& BuildSmoke(Node& parent);
Node& BuildFire(Node& parent);
// It swells over the spot where two doves are about to meet, and then holds still.
Node& BuildHeart(Node& parent);

}  // namespace featherfield
