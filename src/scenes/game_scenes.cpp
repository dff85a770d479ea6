#include "scenes/game_scenes.h"

#include "platform/scene/sprite.h"
#include "platform/services/save_store.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"

namespace featherfield {
namespace {

void BuildStartScreen(Node& root) {
  root.AddChild("Backdrop").Add<Sprite>("scenery/title");
  Node& start = root.AddCanvas("Canvas", 0).AddChild("Start", {Center(200), At(0.8f, 200)});
  start.Add<Image>("icons/play");
  SaveStore& store = root.runtime().services().store;
  start.Add<Button>().onClick.Add(
      {"Start", start, [&store] { store.SetAndSave(SaveKey<int>{"FirstConnect"}, -1); }});
}

}  // namespace

std::vector<SceneDefinition> GameScenes() { return {{"LoadingScene", BuildStartScreen}}; }

}  // namespace featherfield
