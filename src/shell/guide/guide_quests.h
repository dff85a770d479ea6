#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/game_component.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "shell/guide/guide_goals.h"

namespace featherfield {

// The guide box: a fixed chain of small goals, one at a time, each paid in diamonds.
class GuideQuests : public GameComponent {
 public:
  Handle<Node> GuideQuest_ui;
  Handle<Text> GuideQuest_uiText;
  Handle<Image> GuideQuest_uiGauge;
  Handle<Button> GuideQuest_GetRewardBtn;
  Handle<Node> GuideQuest_uiButtonCover;  // Over the reward button while the goal is open.
  Handle<Node> GuideQuest_uiButtonAlert;  // Shown while the reward waits.
  Handle<Node> GuideQuestDia;             // Where the diamonds set off from.
  Handle<Text> rewardText;
  std::function<int()> repeatQuestLevel;

  void GuideQuest_CompleteBtnClick();
  // Takes the player to where the open goal can be done.
  void GuideQuest_UIMoveBtnClick();

 private:
  void Start() override;
  void Update() override;

  // Null once the chain is done.
  const GuideQuest_data* CurrentGoal() const;
  int Reward(const GuideQuest_data& goal) const;
  void SetRewardWaiting(bool waiting);

  std::vector<GuideQuest_data> GuideQuest_datas;
  std::optional<std::int64_t> shownProgress_;
  bool rewardWaits_ = false;
};

}  // namespace featherfield
