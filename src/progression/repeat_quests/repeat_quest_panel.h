#pragma once

#include <array>
#include <string>

#include "progression/goal_card.h"
#include "progression/repeat_quests/repeat_quest_chain.h"

namespace featherfield {

// Shows the chain, on the field's strip and in the quest panel, and pays its claims.
class RepeatQuestPanel : public GameComponent {
 public:
  struct Row {
    GoalCard card;
    Handle<Node> alert;  // It can be claimed.
    Handle<Node> wait;   // Its turn has not come.
  };

  // It comes with the first mutant, which ends the first steps, and then stays for good.
  Handle<Node> strip;
  Handle<Text> questSubject;
  Handle<Image> processImage;
  Handle<Text> rewardText;
  // The whole strip lights up as one of these while there is something to claim.
  Handle<Node> rewardBtn;
  Handle<Node> specialRewardBtn;

  std::array<Row, REPEAT_QUEST_TYPE_CNT> repeatQuests;
  Row special;
  Handle<Node> questAlertImage;

  // The diamonds fly from that node.
  void OnRewardButtonClick(const Node& from) { Pay(from, chain().ClaimTask()); }
  void SpecialRewardBtnClick(const Node& from) { Pay(from, chain().ClaimSpecial()); }

 private:
  void Start() override;
  void Update() override;

  RepeatQuestChain& chain() const { return *Instance<RepeatQuestChain>(); }
  void Pay(const Node& from, int diamonds);
  void Refresh();
  std::string StripTitle() const;
  void RefreshTaskRow(int task);
  void RefreshSpecialRow();
  void AdvanceStripBar();

  RepeatQuestState shown_;
};

}  // namespace featherfield
