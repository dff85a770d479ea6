#pragma once

#include "platform/base/geometry.h"

namespace featherfield {

// Doves keep between these heights on every screen.
inline constexpr float kFieldBottom = -4.95f;
inline constexpr float kFieldTop = 4.15f;

// The camera size for a screen `aspect` times as high as it is wide.
float CameraSizeFor(float aspect);

// Where doves may stand, about a field's origin. It narrows on a screen that shows less width.
Rect FieldBoundsFor(float aspect);
// The part of `field` that keeps a dove, with the step it may wander, clear of `cover`, which
// takes the top or the bottom of it, whichever it is nearer. A cover that would leave too little
// field changes nothing.
Rect FieldClearOf(Rect field, Rect cover);

}  // namespace featherfield
