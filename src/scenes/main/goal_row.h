#pragma once

#include <string>

#include "progression/goal_card.h"
#include "scenes/kit/kit.h"

namespace featherfield {

// A row of the trophy board or of the quest panel. Its button is for the caller to bind.
GoalCard BuildGoalRow(Node& row, std::string picture, Color barColor);

}  // namespace featherfield
