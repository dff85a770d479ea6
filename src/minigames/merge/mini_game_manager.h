#pragma once

#include <optional>
#include <vector>

#include "core/sound_manager.h"
#include "minigames/dove_drag.h"
#include "platform/services/localization.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace featherfield {

// The lowest of the levels, if only one dove has it. The dove that fills the field is made its
// twin, so that a full field has a merge left in it.
std::optional<int> LoneLowestLevel(const std::vector<int>& levels);

// The merge game: doves keep coming, and the best one left when the time is up pays its level in
// diamonds.
class MiniGameManager : public GameComponent, public ParameterProvider {
 public:
  Handle<SoundManager> msm;
  Handle<DoveDrag> hand;
  Prefab particleObj;
  std::function<void(Node& dove)> onCreated;
  std::function<void(Node& dove)> onMerged;  // Told of the new dove.

  Handle<Text> timeText;
  Handle<Image> timeBar;
  Handle<Text> objCountText;
  Handle<Text> coinText;
  Handle<Text> rubyText;
  Handle<Button> createButton;
  Handle<Node> startPopup;
  Handle<Node> PopUpExit;
  Handle<Node> resultPopup;
  Handle<Image> resultImage;
  Handle<Text> resultText;
  Handle<Text> resultRubyText;

  void GameStart();
  void ObjOneCreateTouch();
  // Merges the dove with a twin that it has been dropped on.
  void Drop(Node& dove);
  void PopUpOnOff(bool shown) { PopUpExit->SetActive(shown); }
  void MainSceneMove();

  std::string ParameterValue(std::string_view name) const override;

 private:
  static constexpr int maxCount = 10;

  void Awake() override;
  Routine Timer();
  Routine Spawner();
  void GameResult();

  Node& CreateDove(int level, Vec2 requested);
  Node* TwinUnder(const Node& dove) const;
  // The nearest point where a dove would cover none of the others, nor its level tag theirs.
  Vec2 ClearSpotNear(Vec2 world, const Node* dove = nullptr) const;
  int objCount() const { return static_cast<int>(gameObjectList.size()); }
  std::vector<int> Levels() const;
  void ShowTime();
  void ShowCount();

  std::vector<Node*> gameObjectList;  // Only this component destroys them.
  float fullTime_ = 0;
  float time = 0;
  int best_ = 0;
  bool started_ = false;
  bool gameOver = false;
};

}  // namespace featherfield
