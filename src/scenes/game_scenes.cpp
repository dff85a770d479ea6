/*
 * Ties each scene's name to the function that fills its root node, in one table for the runtime.
 */
#include "scenes/game_scenes.h"

#include "scenes/main/main_scene.h"

namespace featherfield {

std::vector<SceneDefinition> GameScenes() {
  return {{"LogoScene", BuildLogoScene},
          {"LoadingScene", BuildLoadingScene},
          {"GameScene", BuildMainScene},
          {"MiniGameScene", BuildMergeGameScene},
          {"Paradise", BuildChallengeScene}};
}

}  // namespace featherfield
