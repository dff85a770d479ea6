#pragma once

#include <string_view>

#include "core/timeline/scene1.h"
#include "online/account/alert_pop_up.h"

namespace featherfield {

// The cloud's messages, with one button or with yes and no; the loading scene and the cloud panel
// each have one.
AlertPopUp& BuildAlert(Node& canvas, std::string_view titleTerm);

// The start button and whatever may stand between the player and it.
void BuildAccountStartUp(Node& root, scene1& intro);

}  // namespace featherfield
