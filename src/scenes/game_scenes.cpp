#include "scenes/game_scenes.h"

#include "core/app/data_manager.h"
#include "core/tables/resources_manager.h"
#include "platform/scene/sprite.h"
#include "scenes/main/main_scene.h"
#include "scenes/save_notice.h"
#include "scenes/unbuilt_features.h"

namespace featherfield {
namespace {

struct Opening : GameComponent {
  void Start() override {
    if (runtime().SceneIndex() == kLogoScene) data().LoadScene(kLoadingScene);
  }
  void StartButton() { data().LoadScene(kMainScene); }
};

void BuildLogoScene(Node& root) {
  Node& node = root.AddChild("DataManager");
  DataManager& lifetime = node.Add<DataManager>();
  lifetime.RM = node.Add<ResourcesManager>();
  StandInForUnbuilt(lifetime);
  root.AddChild("Opening").Add<Opening>();
}

void BuildLoadingScene(Node& root) {
  BuildSaveNotice(root.runtime().Instance<DataManager>()->node());
  Opening& opening = root.AddChild("Opening").Add<Opening>();
  root.AddChild("Backdrop").Add<Sprite>("scenery/title");
  IconButton(root.AddCanvas("Canvas", 0), "icons/play", {Center(200), At(0.8f, 200)},
             BIND(opening, StartButton));
}

}  // namespace

std::vector<SceneDefinition> GameScenes() {
  return {{"LogoScene", BuildLogoScene},
          {"LoadingScene", BuildLoadingScene},
          {"GameScene", BuildMainScene}};
}

}  // namespace featherfield
