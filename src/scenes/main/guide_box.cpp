#include "progression/repeat_quests/repeat_quest_chain.h"
#include "scenes/main/main_scene.h"
#include "shell/guide/guide_quests.h"

namespace featherfield {

void BuildGuideBox(MainScene& scene) {
  constexpr Span kGoal = Stretch(22, 134);
  constexpr Place kReward{Right(14, 110), Center(112)};
  GuideQuests& guide = scene.Add<GuideQuests>();
  guide.repeatQuestLevel = [chain = Handle<RepeatQuestChain>(scene.Get<RepeatQuestChain>())] {
    return chain->state().repeatQuestLevel;
  };

  // Among the field's buttons, so that it does not peek out from behind an open panel.
  Node& box =
      Plate(*scene.Panel(PANEL_NAME::ON_OFF__BTNS), kCard, {Left(24, 476), Top(186, 140)}).node();
  guide.GuideQuest_ui = box;
  box.Add<Button>().onClick.Add(BIND(guide, GuideQuest_UIMoveBtnClick));
  guide.GuideQuest_uiText = Label(box, "", Plain(26).Aligned(Align::kStart), {kGoal, Top(12, 74)});
  guide.GuideQuest_uiGauge = Bar(box, kLeaf, {kGoal, Top(90, 30)});

  Button& claim = PushButton(box, kSunButton, kReward, BIND(guide, GuideQuest_CompleteBtnClick));
  guide.GuideQuest_GetRewardBtn = claim;
  guide.GuideQuest_uiButtonCover = Plate(box, kGreyButton, kReward).node();

  // Over both, so that the reward shows whether or not it can be taken yet.
  Node& prize = box.AddChild("Prize", kReward);
  prize.ignoresPointer = true;
  guide.GuideQuestDia = Picture(prize, "icons/diamond", {Center(56), Top(10, 56)}).node();
  guide.rewardText = Label(prize, "", Plain(27).Unwrapped(), {Stretch(8), Top(62, 36)});
  guide.GuideQuest_uiButtonAlert = RedMark(prize);
}

}  // namespace featherfield
