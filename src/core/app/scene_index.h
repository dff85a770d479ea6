#pragma once

namespace featherfield {

// The scenes' build indexes. Time counts as play from the main scene on.
enum SceneIndex { kLogoScene, kLoadingScene, kMainScene, kMergeGameScene, kChallengeScene };

}  // namespace featherfield
