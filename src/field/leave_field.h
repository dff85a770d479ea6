#pragma once

#include "core/app/scene_index.h"
#include "platform/scene/runtime.h"

namespace featherfield {

// Goes from the main scene to another, so that the field is found again as it was left.
void LeaveField(Runtime& runtime, SceneIndex scene);

}  // namespace featherfield
