/*
 * Builds the two places where repeat quests are shown and claimed: a strip above the tab bar of
 * the field and a list in the quest panel. Both store their nodes in one RepeatQuestPanel and send
 * their claims to it, so it is added before either is built. Each claim also passes the diamond
 * picture it was made beside.
 */
#include "core/tables/dove_data.h"
#include "progression/repeat_quests/repeat_quest_panel.h"
#include "scenes/main/goal_row.h"
#include "scenes/main/main_scene.h"

namespace featherfield {
namespace {

// Not BIND, whose arguments are values. The buttons and `from` last as long as the panel does.
Action ClaimTask(RepeatQuestPanel& panel, const Node& from) {
  // The capture refers to the node passed in, not to the parameter, so it outlives this call; a
  // temporary passed as `from` would not.
  return {"OnRewardButtonClick", panel, [&] { panel.OnRewardButtonClick(from); }};
}
Action ClaimSpecial(RepeatQuestPanel& panel, const Node& from) {
  return {"SpecialRewardBtnClick", panel, [&] { panel.SpecialRewardBtnClick(from); }};
}

void BuildStrip(MainScene& scene, RepeatQuestPanel& panel) {
  constexpr Span kTask = Stretch(22, 100);
  constexpr Span kReward = Right(12, 84);
  Node& strip = scene.fieldCanvas.AddHiddenChild("RepeatQuest",
                                                 {Left(24, 376), Bottom(kTabBarHeight + 20, 140)});
  panel.strip = strip;
  Plate(strip, kCard);

  Node& looks = strip.AddChild("Looks", Whole());
  // These texts end up in front of the strip's buttons, so they have to let presses through.
  looks.ignoresPointer = true;
  panel.questSubject =
      Label(looks, "", Plain(26).Aligned(Align::kStart).Unwrapped(), {kTask, Top(12, 72)});
  panel.processImage = Bar(looks, kLeaf, {kTask, Top(88, 30)});
  const Node& diamond = Picture(looks, "icons/diamond", {kReward, Top(20, 58)}).node();
  panel.rewardText = Label(looks, "", Plain(28).Unwrapped(), {kReward, Top(80, 40)});

  // Makes a button over the whole strip with its red mark already lit, but hidden. The strip
  // therefore takes no claim until one of the two nodes is switched on.
  const auto lightUp = [&strip](Action claim) -> Node& {
    Button& button = PushButton(strip, kSunButton, Whole(), std::move(claim));
    RedMark(*button.face).SetActive(true);
    button.node().SetActive(false);
    return button.node();
  };
  panel.rewardBtn = lightUp(ClaimTask(panel, diamond));
  panel.specialRewardBtn = lightUp(ClaimSpecial(panel, diamond));
  // The buttons were added after the texts and would cover them.
  looks.BringToFront();
}

RepeatQuestPanel::Row AddRow(ScrollList& list, std::string picture, Color barColor) {
  Node& row = list.AddRow("Quest", 140);
  const GoalCard card = BuildGoalRow(row, std::move(picture), barColor);
  // Added after the card, so the shade and the lock lie over it.
  Node& wait = row.AddChild("Wait", Whole());
  Plate(wait, kShade).color = kWhite.WithAlpha(0.18f);
  Picture(wait, "icons/lock", {Left(82, 54), Center(54, 35)});  // On the picture's corner.
  return {card, RedMark(*card.button->face), wait};
}

void BuildPanel(MainScene& scene, RepeatQuestPanel& panel) {
  // By RepeatQuestType.
  const std::array<std::string, REPEAT_QUEST_TYPE_CNT> pictures{
      "icons/food_bag", "icons/merge_on", "icons/clock", "icons/feather",
      "icons/games",    "egg/stage_1",    DovePicture(2)};

  const Frame sheet = scene.AddPanel(PANEL_NAME::QUEST, "퀘스트");
  Label(sheet.body, scene.Term("반복퀘스트_설명"), Plain(30, kPlum).Unwrapped(),
        {Stretch(10), Top(0, 52)});
  ScrollList& list = List(sheet.body, {Stretch(), Stretch(62, 0)});
  ShareOutExtraHeight(list);
  // One index ties a picture to its quest, so the pictures must keep the order of the types. If
  // REPEAT_QUEST_TYPE_CNT grew, the array would still compile, with empty names at its end.
  for (std::size_t task = 0; task < pictures.size(); ++task) {
    const GoalCard& card = (panel.repeatQuests[task] = AddRow(list, pictures[task], kLeaf)).card;
    card.button->onClick.Add(ClaimTask(panel, card.diamond->node()));
  }
  // The special quest looks like the others but stays outside `repeatQuests` and has its own
  // claim.
  panel.special = AddRow(list, "icons/gift", kCoral);
  panel.special.card.button->onClick.Add(ClaimSpecial(panel, panel.special.card.diamond->node()));
}

}  // namespace

void BuildRepeatQuests(MainScene& scene) {
  RepeatQuestPanel& panel = scene.Add<RepeatQuestPanel>();
  panel.questAlertImage = scene.TabOf(PANEL_NAME::QUEST).mark;
  BuildStrip(scene, panel);
  BuildPanel(scene, panel);
}

}  // namespace featherfield
