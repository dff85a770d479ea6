#include "core/app/data_manager.h"
#include "core/tables/resources_manager.h"
#include "core/timeline/title_scene.h"
#include "online/account/cloud_transfers.h"
#include "online/account/fb_manager.h"
#include "online/account/gpgs_mng.h"
#include "progression/repeat_quests/repeat_quest_chain.h"
#include "scenes/game_scenes.h"
#include "scenes/kit/kit.h"

namespace featherfield {
namespace {

void BuildLifetimeObject(Node& root) {
  // The services of a second one would take the first one's place, and then die with their copy.
  if (root.runtime().Instance<DataManager>()) return;
  Node& node = root.AddChild("DataManager");
  DataManager& lifetime = node.Add<DataManager>();
  lifetime.RM = node.Add<ResourcesManager>();
  lifetime.repeatQuest = node.Add<RepeatQuestChain>();
}

// The cloud and the game services, which outlive every scene and every restart.
void BuildOnlineServices(Node& root) {
  Runtime& runtime = root.runtime();
  if (runtime.Instance<FBManager>()) return;
  Node& node = root.AddChild("OnlineServices");
  node.KeepAcrossScenes();
  runtime.Instance<FBManager>() = node.Add<FBManager>();
  runtime.Instance<CloudBackup>() = runtime.Instance<CloudTransfers>() = node.Add<CloudTransfers>();
  runtime.Instance<Leaderboards>() = runtime.Instance<GPGS_Mng>() = node.Add<GPGS_Mng>();
}

// The language is not known until the lifetime object has woken.
class LogoName : public Component {
  void Awake() override { node().Get<Text>()->SetText(Localize("Featherfield")); }
};

}  // namespace

void BuildLogoScene(Node& root) {
  BuildLifetimeObject(root);
  BuildOnlineServices(root);

  Node& canvas = root.AddCanvas("Canvas", kFieldCanvas);
  Solid(canvas, kCream);
  TitleScene& logo = canvas.Add<TitleScene>();
  logo.logoImage = Picture(canvas, "title/logo", {Center(460), Center(460, -110)});
  logo.logoText = Label(canvas, "", Plain(84, kPlum), {Stretch(60), Center(120, 250)});
  logo.logoText->node().Add<LogoName>();
}

}  // namespace featherfield
