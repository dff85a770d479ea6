/*
 * Keeps the player's place in the repeat quests and turns it into targets, rewards and progress.
 * Progress counts only for the live task and stops once its target is reached; a claim then moves
 * the place on and saves it. After the last task the special reward waits, and claiming that
 * starts the tasks over, a level higher up to the top.
 */
#include "progression/repeat_quests/repeat_quest_chain.h"

#include <algorithm>
#include <array>

#include "progression/progression_keys.h"

namespace featherfield {
namespace {

// Levels run from 0 to 4, so the multiplier ends at 5: 25 diamonds for a task and 100 for the
// special reward.
constexpr int kTopLevel = 4;
// At level 0. These and the targets are multiplied by level + 1.
constexpr int kMissionReward = 5;
constexpr int kSpecialReward = 20;

struct Task {
  std::string_view term;
  int baseCount;
};

// By RepeatQuestType.
constexpr std::array<Task, REPEAT_QUEST_TYPE_CNT> kTasks{{
    {"먹이 주기", 30},
    {"반복퀘스트_합치기", 50},
    {"반복퀘스트_시간", 180},
    {"반복퀘스트_쪼기", 200},
    {"반복퀘스트_미니게임", 1},
    {"반복퀘스트_알", 1},
    {"반복퀘스트_구매", 10},
}};

}  // namespace

std::string_view GetRepeatQuestKey(int task) { return kTasks.at(task).term; }

int RepeatQuestState::GetRepeatCompleteCnt(int task) const {
  // At level 2 the first task needs 30 * 3 = 90.
  return kTasks.at(task).baseCount * (repeatQuestLevel + 1);
}

int RepeatQuestState::TaskReward() const { return kMissionReward * (repeatQuestLevel + 1); }
int RepeatQuestState::SpecialReward() const { return kSpecialReward * (repeatQuestLevel + 1); }

bool RepeatQuestState::TaskReached() const {
  // The special reward's place lies one past kTasks, where at() would throw, so it is ruled out
  // first.
  return !SpecialWaits() && conditionCnt >= GetRepeatCompleteCnt(curRepeatQuest);
}

float RepeatQuestState::Progress() const {
  if (SpecialWaits() || TaskReached()) return 1;
  return static_cast<float>(conditionCnt) /
         static_cast<float>(GetRepeatCompleteCnt(curRepeatQuest));
}

void RepeatQuestChain::UpdateRepeatQuestValue(RepeatQuestType type, int value) {
  if (static_cast<int>(type) != state_.curRepeatQuest || state_.TaskReached()) return;
  // The last gain may overshoot, as 28 + 5 gives 33 of 30; displays have to cap it.
  state_.conditionCnt += value;
  // With the frame that earned it, as every other count is.
  SaveRepeatQuest();
  store().Save();
}

void RepeatQuestChain::LoadRepeatQuest() {
  state_ = {std::clamp(store().Get(kRepeatQuestPosition), 0, REPEAT_QUEST_TYPE_CNT),
            std::clamp(store().Get(kRepeatQuestLevel), 0, kTopLevel)};
  // The position decides which task is live. Progress that was saved for another one is dropped.
  if (!state_.SpecialWaits() && !store().Get(kRepeatQuestName).empty() &&
      store().Get(kRepeatQuestType) == state_.curRepeatQuest) {
    state_.conditionCnt = std::max<std::int64_t>(store().Get(kRepeatQuestProgress), 0);
  }
}

void RepeatQuestChain::SaveRepeatQuest() {
  const int current = state_.curRepeatQuest;
  store().Set(kRepeatQuestPosition, current);
  store().Set(kRepeatQuestLevel, state_.repeatQuestLevel);
  store().Set(kRepeatQuestName,
              std::string(state_.SpecialWaits() ? "" : GetRepeatQuestKey(current)));
  store().Set(kRepeatQuestProgress, state_.conditionCnt);
  // While the special reward waits the place is 7, which is no task type, so the last type, 6, is
  // written.
  store().Set(kRepeatQuestType, std::min(current, REPEAT_QUEST_TYPE_CNT - 1));
  // No rule sets it, but it is a part of the save and of the cloud copy.
  store().Set(kSpecialRewardClaimed, store().Get(kSpecialRewardClaimed));
  for (int task = 0; task < REPEAT_QUEST_TYPE_CNT; ++task) {
    store().Set(kRepeatQuestClaimed(task), task < current);
  }
}

int RepeatQuestChain::ClaimTask() {
  if (!state_.TaskReached()) return 0;
  // The level stays the same here, so the reward can still be worked out after the move.
  MoveTo(state_.curRepeatQuest + 1, state_.repeatQuestLevel);
  return state_.TaskReward();
}

int RepeatQuestChain::ClaimSpecial() {
  if (!state_.SpecialWaits()) return 0;
  // Taken before the move raises the level: at level 1 it is 40, and afterwards it would come out
  // as 60.
  const int reward = state_.SpecialReward();
  MoveTo(0, std::min(state_.repeatQuestLevel + 1, kTopLevel));
  return reward;
}

void RepeatQuestChain::MoveTo(int task, int level) {
  // The count is left out and so starts at 0; a surplus does not carry over to the next task.
  state_ = {task, level};
  SaveRepeatQuest();
  store().Save();
}

}  // namespace featherfield
