#pragma once

#include "field/doves/dove_manager.h"

namespace featherfield {

// A dove with no name or pictures yet; Dove::Initialize gives it those.
Node& BuildDove(Node& parent);

// A dove manager on `node`, ready to make doves for a mini game or the start screen.
DoveManager& AddDoveManager(Node& node);

}  // namespace featherfield
