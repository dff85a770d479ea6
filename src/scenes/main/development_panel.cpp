/*
 * Builds the debug panel and the components behind its buttons, in debug builds alone. The helpers
 * first add the notices, the bursts and a chain of test popups, and return what the buttons must
 * call. A table of tools then becomes a grid, with the dove maker on the line above it and the two
 * erasing buttons on the line below. The actions are bound to components by reference, so a
 * component has to be added before the table that names it.
 */
#include "core/app/data_manager.h"
#include "scenes/main/settings.h"
#include "shell/development/cheat_btns.h"
#include "shell/development/notice_manager.h"
#include "shell/development/test_components.h"
#include "shell/pop_up.h"

namespace featherfield {
namespace {

constexpr float kGap = 14;
constexpr int kColumns = 3;

// Gives the vertical span of a line of buttons, counted from 0 at the top; the next line starts
// one button and one gap of 14 further down.
constexpr Span Line(int line) {
  return Top((kButtonSize + kGap) * static_cast<float>(line), kButtonSize);
}

class DevelopmentPanel : public Component {
 public:
  void OpenDevelopmentPanel() { node().SetActive(true); }
};

struct Tool {
  Skin skin;
  const char* term;
  Action press;
};

// Serves as the notices' prefab: the function itself is stored, and makes a card under whichever
// parent it is given. Picture and text start empty, and the panel component keeps hold of both.
Node& NoticeCard(Node& parent) {
  Node& card = Plate(parent, kCard, Centered(640, 120)).node();
  NoticePanel& panel = card.Add<NoticePanel>();
  panel.image = Picture(card, "", {Left(16, 110), Center(110)});
  panel.text = Label(card, "", Plain(36), {Stretch(136, 24), Stretch(10)});
  return card;
}

NoticeManager& AddNotices(MainScene& scene, Node& body) {
  NoticeManager& notices = scene.Add<NoticeManager>();
  notices.noticePrefab = NoticeCard;
  notices.noticeParent = scene.effectCanvas.AddChild("Notices", {Center(0), Bottom(180, 0)});
  notices.testText =
      Label(Plate(body, kCard, {Stretch(), Bottom(0, 160)}).node(), "", Plain(30), Whole(14));
  return notices;
}

// The two pictures are hidden samples on the effect canvas, beside handles to the real counters'
// icons.
TestManager& AddBursts(MainScene& scene) {
  TestManager& bursts = scene.Add<TestManager>();
  bursts.canvasTr = scene.effectCanvas;
  bursts.diaPos = scene.diamondIcon;
  bursts.fePos = scene.featherIcon;
  bursts.testDia = Picture(scene.effectCanvas, "icons/diamond", Centered(70, 70)).node();
  bursts.testFe = Picture(scene.effectCanvas, "icons/feather", Centered(70, 70)).node();
  bursts.testDia->SetActive(false);
  bursts.testFe->SetActive(false);
  return bursts;
}

// Four popups, each smaller than the one that opens it. Answers the first.
TestPopup& AddTestPopups(MainScene& scene) {
  scene.Add<PopupManager>();
  Node& stack = scene.popupCanvas.AddChild("TestPopups", Whole());
  TestPopup* next = nullptr;
  // Runs from the last popup to the first, because a popup's next button binds to one that must
  // already exist. Heights follow from the number: 960 - 200 * 4 = 160 for the fourth, up to 760
  // for the first.
  for (int number = 4; number >= 1; --number) {
    const Frame frame = Dialog(stack, scene.Term("개발_팝업") + " " + std::to_string(number),
                               960 - 200 * static_cast<float>(number));
    TestPopup& popup = frame.node.Add<TestPopup>();
    // The fourth popup has no next one, so its back button takes the whole row instead of half.
    DialogButton(frame, 0, next ? 2 : 1, kCreamButton, scene.Term("개발_뒤로"),
                 BIND(popup, CloseTestPopup));
    if (next) {
      DialogButton(frame, 1, 2, kLeafButton, scene.Term("개발_다음"), BIND(*next, OpenTestPopup));
    }
    next = &popup;
  }
  // The loop ends with number 1, so this is the popup that opens the chain.
  return *next;
}

void AddDoveMaker(MainScene& scene, Node& body, CheatBtns& cheats) {
  Node& field = Plate(body, kCard, {Cell(0, 2, kGap), Line(0)}).node();
  cheats.stateofN =
      field.Add<TextInput>(Label(field, "", Plain(36), Whole(14)), scene.Term("개발_둘기 번호"));
  // Submitting the field does the same as pressing the button beside it.
  cheats.stateofN->onSubmit.Add(BIND(cheats, CreateNStateDove));
  TextButton(body, kSunButton, scene.Term("개발_둘기 만들기"), {Cell(1, 2, kGap), Line(0)},
             BIND(cheats, CreateNStateDove));
}

}  // namespace

void BuildDevelopmentPanel(MainScene& scene) {
  // Returning before anything is added keeps the cheat components out of other builds, not just
  // their buttons.
  if (!scene.Get<DataManager>().isDebugBuild) return;

  const Frame panel = Dialog(scene.popupCanvas, scene.Term("개발_제목"), 1110);
  CloseButton(panel, BIND(*panel.node.Get<PopUp>(), OnAnyButtonClick));
  // Sits on the dialog's own node, so that its node() is the dialog to switch on.
  DevelopmentPanel& opener = panel.node.Add<DevelopmentPanel>();
  RoundButton(scene.fieldCanvas, "icons/warning", {Left(8, kButtonSize), Center(kButtonSize)},
              BIND(opener, OpenDevelopmentPanel))
      .node()
      .Add<OnlyDebugMode>();

  CheatBtns& cheats = scene.Add<CheatBtns>();
  DebugMode& debug = scene.Add<DebugMode>();
  TestScript& balances = scene.Add<TestScript>();
  Eraser& eraser = scene.managers.AddHiddenChild("Eraser").Add<Eraser>();
  NoticeManager& notices = AddNotices(scene, panel.body);
  TestManager& bursts = AddBursts(scene);
  TestPopup& firstPopup = AddTestPopups(scene);
  csvTest& table = panel.node.Add<csvTest>();
  table.temp = "tables/backgrounds.csv";
  table.nameColumn = "sprite_name";

  AddDoveMaker(scene, panel.body, cheats);
  const Tool tools[] = {
      {kSunButton, "개발_깃털 더하기", BIND(cheats, Cheat_Feather)},
      {kSunButton, "개발_다이아 더하기", BIND(cheats, Cheat_Dia)},
      {kSunButton, "개발_황금 더하기", BIND(cheats, Cheat_GoldFeather)},
      {kSunButton, "개발_깃털 맞추기", BIND(balances, CoinBtn)},
      {kSunButton, "개발_다이아 맞추기", BIND(balances, DiaBtn)},
      {kSunButton, "개발_황금 맞추기", BIND(balances, GoldCoinBtn)},
      {kAquaButton, "개발_모든 변종", BIND(cheats, Cheat_AllMutantOpen)},
      {kAquaButton, "개발_항상 변종", BIND(cheats, MutantCheatOn)},
      {kAquaButton, "개발_보통 변종", BIND(cheats, MutantCheatOff)},
      {kAquaButton, "개발_능력", BIND(debug, AbilityTest)},
      {kAquaButton, "개발_알", BIND(cheats, EggCreate)},
      {kAquaButton, "개발_속도", BIND(debug, OnSpeedBtnClick)},
      {kCreamButton, "개발_알림", BIND(notices, NoticeTest)},
      {kCreamButton, "개발_타자", BIND(notices, TextTest)},
      {kCreamButton, "개발_팝업", BIND(firstPopup, OpenTestPopup)},
      {kCreamButton, "개발_깃털 뿌리기", BIND(bursts, SpreadFeathers)},
      {kCreamButton, "개발_다이아 뿌리기", BIND(bursts, SpreadDiamonds)},
  };
  int index = 0;
  for (const Tool& tool : tools) {
    const Place place{Cell(index % kColumns, kColumns, kGap), Line(1 + index / kColumns)};
    LabelOf(TextButton(panel.body, tool.skin, scene.Term(tool.term), place, tool.press))
        .SetStyle(Plain(29).style);
    ++index;
  }

  const Span lastLine = Line(1 + (index + kColumns - 1) / kColumns);
  TextButton(panel.body, kCoralButton, scene.Term("개발_지우고 다시"), {Cell(0, 2, kGap), lastLine},
             BIND(eraser, Erase));
  TextButton(panel.body, kCoralButton, scene.Term("개발_지우고 끝"), {Cell(1, 2, kGap), lastLine},
             BIND(cheats, DeleteGameData));
}

}  // namespace featherfield
