#pragma once

#include <cstdint>
#include <string_view>

#include "core/game_component.h"
#include "core/upward_calls.h"

namespace featherfield {

inline constexpr int REPEAT_QUEST_TYPE_CNT = 7;

// The term of a task's title, by its place in the chain.
std::string_view GetRepeatQuestKey(int task);

// Where the player stands. Targets and rewards follow from it.
struct RepeatQuestState {
  int curRepeatQuest = 0;  // The live task, which is also its type; past the last, the special.
  int repeatQuestLevel = 0;
  std::int64_t conditionCnt = 0;

  bool operator==(const RepeatQuestState&) const = default;

  int GetRepeatCompleteCnt(int task) const;
  int TaskReward() const;
  int SpecialReward() const;
  bool SpecialWaits() const { return curRepeatQuest == REPEAT_QUEST_TYPE_CNT; }
  bool TaskReached() const;
  // Of the live task, from 0 to 1.
  float Progress() const;
};

// Seven tasks in a fixed order, then a special reward, then the same again a level higher. It sits
// on the lifetime object and knows no widget, so it counts in every scene.
class RepeatQuestChain : public GameComponent, public RepeatQuestProgress {
 public:
  const RepeatQuestState& state() const { return state_; }

  void UpdateRepeatQuestValue(RepeatQuestType type, int value) override;
  void LoadRepeatQuest() override;
  void SaveRepeatQuest() override;

  // Each moves the chain on and answers the diamonds due, or 0 when there is nothing to claim. The
  // new place is saved at once, in the same commit as the reward.
  int ClaimTask();
  int ClaimSpecial();

 private:
  void Awake() override { Instance<RepeatQuestChain>() = this; }
  void MoveTo(int task, int level);

  RepeatQuestState state_;
};

}  // namespace featherfield
