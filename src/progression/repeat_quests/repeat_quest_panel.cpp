/*
 * Draws from shown_, a copy of the chain's state, and redraws the strip and the rows when the two
 * differ. The strip's bar is apart from that: it moves a little every frame towards the copy's
 * progress. A claim goes to the chain first, which answers the diamonds due; then they fly, and
 * the display catches up at once.
 */
#include "progression/repeat_quests/repeat_quest_panel.h"

#include <algorithm>

#include "core/hub/dia_get.h"
#include "platform/widgets/utf8.h"

namespace featherfield {
namespace {

std::string Plus(int diamonds) { return "+" + std::to_string(diamonds); }

std::string OutOf(std::int64_t count, int target) {
  // Caps an overshoot, so 33 of 30 reads "30 / 30".
  return std::to_string(std::min<std::int64_t>(count, target)) + " / " + std::to_string(target);
}

// Nothing fits beside it on the strip.
bool IsLongTitle(std::string_view title) {
  constexpr int kLongTitle = 17;  // Characters.
  int length = 0;
  // Counted character by character, because the size of a UTF-8 string is in bytes and a Hangul
  // syllable takes three.
  for (; !title.empty(); ++length) TakeCharacter(title);
  return length >= kLongTitle;
}

}  // namespace

void RepeatQuestPanel::Start() {
  // Needed even if nothing has changed: a new player's state equals the default shown_, so Update
  // would see no difference and draw nothing.
  Refresh();
  processImage->fillAmount = shown_.Progress();
}

void RepeatQuestPanel::Update() {
  if (!strip->activeSelf() && HasMutant(1)) strip->SetActive(true);
  if (chain().state() != shown_) Refresh();
  AdvanceStripBar();
}

void RepeatQuestPanel::Pay(const Node& from, int diamonds) {
  if (diamonds == 0) return;
  Instance<DiamondFlight>()->DiaGet(from, diamonds);
  Refresh();
  // Puts the bar at the new place without the animation, for instance straight to full when the
  // special reward comes next.
  processImage->fillAmount = shown_.Progress();
}

void RepeatQuestPanel::Refresh() {
  shown_ = chain().state();
  questSubject->SetText(StripTitle());
  rewardText->SetText(Plus(shown_.SpecialWaits() ? shown_.SpecialReward() : shown_.TaskReward()));
  rewardBtn->SetActive(shown_.TaskReached());
  specialRewardBtn->SetActive(shown_.SpecialWaits());
  questAlertImage->SetActive(shown_.TaskReached() || shown_.SpecialWaits());
  for (int task = 0; task < REPEAT_QUEST_TYPE_CNT; ++task) RefreshTaskRow(task);
  RefreshSpecialRow();
}

std::string RepeatQuestPanel::StripTitle() const {
  if (shown_.SpecialWaits()) return Localize("특별 보상");
  const int task = shown_.curRepeatQuest;
  const std::string title = Localize(GetRepeatQuestKey(task));
  const bool isLong = IsLongTitle(title);
  // Only a short title keeps the note on its own line; the count below goes on a second line
  // either way.
  if (shown_.TaskReached()) return title + (isLong ? "\n( " : " ( ") + Localize("완료") + " )";
  return title + (isLong ? "\n( " : " \n( ") +
         OutOf(shown_.conditionCnt, shown_.GetRepeatCompleteCnt(task)) + " )";
}

void RepeatQuestPanel::RefreshTaskRow(int task) {
  const auto& [card, alert, wait] = repeatQuests.at(task);
  // With the third task live, place 2, rows 0 and 1 are finished, row 2 is current and the rest
  // wait. At place 7 all rows are finished.
  const bool finished = task < shown_.curRepeatQuest;
  const bool current = task == shown_.curRepeatQuest;
  const bool claimable = current && shown_.TaskReached();
  const float progress = current ? shown_.Progress() : 0;

  card.title->SetText(Localize(GetRepeatQuestKey(task)));
  card.count->SetText(
      finished ? Localize("완료")
               : OutOf(current ? shown_.conditionCnt : 0, shown_.GetRepeatCompleteCnt(task)));
  card.reward->SetText(Plus(shown_.TaskReward()));
  card.bar->fillAmount = finished ? 1 : progress;
  // Unlike the bar, this is empty on a finished row, since progress is 0 for every row but the
  // current one.
  card.diamond->fillAmount = progress;
  card.SetClaimable(claimable);
  card.SetFinished(finished);
  alert->SetActive(claimable);
  wait->SetActive(!finished && !current);
}

void RepeatQuestPanel::RefreshSpecialRow() {
  const auto& [card, alert, lock] = special;
  const bool waits = shown_.SpecialWaits();
  card.title->SetText(Localize("특별 보상"));
  card.count->SetText(OutOf(shown_.curRepeatQuest, REPEAT_QUEST_TYPE_CNT));
  card.reward->SetText(Plus(shown_.SpecialReward()));
  // Counts claimed tasks: three of them give "3 / 7" and a bar at about 0.43.
  card.bar->fillAmount = static_cast<float>(shown_.curRepeatQuest) / REPEAT_QUEST_TYPE_CNT;
  card.diamond->fillAmount = waits ? 1 : 0;
  card.SetClaimable(waits);
  alert->SetActive(waits);
  lock->SetActive(!waits);
}

// A small gain shows at once; the bar creeps after a large one, and hurries once the task is done.
void RepeatQuestPanel::AdvanceStripBar() {
  constexpr float kSmallGain = 0.1f;
  constexpr float kCreep = 0.1f;  // Lengths of the bar a second.
  constexpr float kHurry = 0.5f;
  float& fill = processImage->fillAmount;
  const float goal = shown_.Progress();
  if (shown_.TaskReached()) {
    // From 0.8 the bar is full after 0.4 seconds.
    fill = std::min(fill + kHurry * DeltaTime(), goal);
  } else {
    // A gap of 0.5 creeps for about 4 seconds until 0.1 is left, then closes in one step. A goal
    // that has dropped is also taken at once.
    fill = goal - fill > kSmallGain ? fill + kCreep * DeltaTime() : goal;
  }
}

}  // namespace featherfield
