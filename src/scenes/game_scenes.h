#pragma once

#include <vector>

#include "platform/scene/runtime.h"

namespace featherfield {

// The game's scenes, in the order of their build indexes.
std::vector<SceneDefinition> GameScenes();

void BuildLogoScene(Node& root);
void BuildLoadingScene(Node& root);
void BuildMergeGameScene(Node& root);
void BuildChallengeScene(Node& root);

}  // namespace featherfield
