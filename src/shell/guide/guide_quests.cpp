/*
 * Runs the chain of goals. The saved count of finished goals is the index of the open one, and
 * each frame compares that goal's progress with its target. Once the target is met the reward
 * waits and progress is no longer read, until a claim pays out, zeroes the stored value and moves
 * the count on.
 */
#include "shell/guide/guide_quests.h"

#include <string>
#include <utility>

#include "core/hub/dia_get.h"
#include "core/hub/prefs.h"
#include "core/numbers/saturating.h"
#include "shell/contents_tabs.h"
#include "shell/panels.h"
#include "shell/shell_keys.h"
#include "shop/item.h"

namespace featherfield {
namespace {

constexpr int kFieldUpgradesTab = 0;
constexpr int kMergeGameTab = 1;

}  // namespace

void GuideQuests::Start() {
  GuideQuest_datas = ReadGuideQuests(runtime().services().resources);
  if (store().Get(kGuideQuestsDone) < 0) store().Set(kGuideQuestsDone, 0);
  SetRewardWaiting(false);
}

const GuideQuest_data* GuideQuests::CurrentGoal() const {
  const int done = store().Get(kGuideQuestsDone);
  // A count equal to the chain's length means that it is done: with 10 goals, 9 gives the last one
  // and 10 gives null.
  return done >= 0 && done < std::ssize(GuideQuest_datas) ? &GuideQuest_datas[done] : nullptr;
}

int GuideQuests::Reward(const GuideQuest_data& goal) const {
  // The level counts from 0, so a base of 20 pays 20 at level 0 and 60 at level 2.
  return SaturatingMul(goal.Basic_reward, repeatQuestLevel() + 1);
}

void GuideQuests::SetRewardWaiting(bool waiting) {
  rewardWaits_ = GuideQuest_GetRewardBtn->interactable = waiting;
  GuideQuest_uiButtonAlert->SetActive(waiting);
  GuideQuest_uiButtonCover->SetActive(!waiting);
}

void GuideQuests::Update() {
  // The book lays itself out in the open under the loading cover, which is not the player's doing.
  if (PF().Basic_updatePhase != UPDATE_PHASE::UPDATE) return;
  const GuideQuest_data* goal = CurrentGoal();
  if (!goal) {
    GuideQuest_ui->SetActive(false);
    return;
  }
  rewardText->SetText("+" + std::to_string(Reward(*goal)));
  // A goal met by opening a panel stays met from here on, even if that panel is closed before the
  // claim.
  if (rewardWaits_) return;

  const std::int64_t progress = goal->IsMetByOpening()
                                    ? Instance<Panels>()->Panel_GetIsOpen(*goal->Panel())
                                    : goal->StoredProgress(store());
  // An empty optional equals no number, so the first pass after a claim repaints even when the
  // progress is still 0.
  if (std::exchange(shownProgress_, progress) == progress) return;
  GuideQuest_uiText->SetText(goal->Text(progress, runtime().localization()));
  GuideQuest_uiGauge->fillAmount = static_cast<float>(progress) / static_cast<float>(goal->target);
  SetRewardWaiting(progress >= goal->target);
}

void GuideQuests::GuideQuest_CompleteBtnClick() {
  const GuideQuest_data* goal = CurrentGoal();
  if (!goal || !rewardWaits_) return;
  // The flag drops first, so a second click pays nothing. The reward is worked out before the
  // count moves on to another goal.
  SetRewardWaiting(false);
  shownProgress_.reset();
  Instance<DiamondFlight>()->DiaGet(*GuideQuestDia, Reward(*goal));
  store().Set(kGuideQuestValue, 0);
  PF().CountPlus(kGuideQuestsDone, 1);
}

void GuideQuests::GuideQuest_UIMoveBtnClick() {
  const GuideQuest_data* goal = CurrentGoal();
  if (!goal || rewardWaits_ || !goal->Panel()) return;
  // Season 2 shows shops and games of its own, where none of these goals can be done.
  if (!goal->IsMetByOpening() && ShownSeason() != SEASON::_1) return;

  Panels& panels = *Instance<Panels>();
  switch (*goal->Panel()) {
    case PANEL_NAME::DOVE_BUY: panels.DovebuyActivePanel(); break;
    case PANEL_NAME::DOGAM: panels.DogamActivePanel(); break;
    case PANEL_NAME::QUEST: panels.QuestActivePanel(); break;
    case PANEL_NAME::TROPHY: panels.TrophyActivePanel(); break;
    case PANEL_NAME::ITEM:
      panels.ItemActivePanel();
      Instance<Item>()->Panel_Change(kFieldUpgradesTab);
      break;
    case PANEL_NAME::CONTENTS_SEASON1:
      panels.ContentsActivePanel();
      if (goal->Basic_type == GuideQuest_TYPE::PLAY_MINIGAME) {
        // ContentsActivePanel picks tab 0 as it opens the panel, so the merge game's tab has to be
        // chosen after it.
        Instance<ContentsTabs>()->ContentsSeason1_Active(kMergeGameTab);
      }
      break;
    default: panels.Panel_ActivePanvel(*goal->Panel()); break;
  }
}

}  // namespace featherfield
