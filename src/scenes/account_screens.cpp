/*
 * Builds what stands between the loading scene and play: the start button, a connecting pill, a
 * strip for signing in again and the dialogs for network, cloud and version trouble.
 * BuildAccountStartUp adds one StartManager, binds the buttons to its methods and stores the built
 * nodes in its fields, through which it can show or hide them. The helpers make the single pieces,
 * and BuildAlert takes its title from the caller so that other panels can use it.
 */
#include "scenes/account_screens.h"

#include <utility>

#include "core/timeline/rotate.h"
#include "online/account/lasting_fault.h"
#include "online/account/start_manager.h"
#include "scenes/kit/frames.h"

namespace featherfield {
namespace {

// The button goes into the slot that the intro provides, not onto the Account canvas. Returning
// the button's own node lets the caller hide it without touching the slot.
Node& BuildStartButton(Node& slot, StartManager& manager) {
  Button& start = PushButton(slot, kCoralButton, Whole(), BIND(manager, OnStartButtonClick));
  Label(*start.face, Term(slot, "게임 시작"), Outlined(76).Unwrapped(),
        {Stretch(130), Stretch(8, 22)});
  for (const Span side : {Left(44, 76), Right(44, 76)}) {
    Picture(*start.face, "effects/star", {side, Center(76, -8)}).node().Add<Rotate>();
  }
  return start.node();
}

// Comes without buttons: the caller adds one or two with DialogButton, whose numbers are the
// button's place and how many share the row.
Frame BuildObstacle(Node& canvas, std::string icon, std::string_view title, std::string_view text) {
  const Frame dialog = Dialog(canvas, Term(canvas, title), 540);
  Picture(dialog.body, std::move(icon), {Center(170), Top(10, 170)});
  Label(dialog.body, Term(canvas, text), Plain(38), {Stretch(), Stretch(190, 140)});
  return dialog;
}

Node& BuildSignInAgain(Node& canvas, StartManager& manager) {
  Node& strip = Plate(canvas, kCard, {Center(860), Bottom(84, 140)}).node();
  Label(strip, Term(canvas, "구글 로그인 실패"), Plain(30).Aligned(Align::kStart),
        {Stretch(28, 300), Stretch(10)});
  TextButton(strip, kSunButton, Term(canvas, "다시 로그인"), {Right(18, 270), Center(kButtonSize)},
             BIND(manager, GPGSLogin));
  return strip;
}

}  // namespace

// Yes and no are built as places 0 and 1 of 2, ok as place 0 of 1 in the same row, so the two sets
// are alternatives and not for showing together.
AlertPopUp& BuildAlert(Node& canvas, std::string_view titleTerm) {
  const Frame dialog = Dialog(canvas, Term(canvas, titleTerm), 460);
  AlertPopUp& alert = dialog.node.Add<AlertPopUp>();
  alert._alertContentText = Label(dialog.body, "", Plain(38), {Stretch(), Stretch(0, 144)});
  alert._closeButton = DialogButton(dialog, 0, 2, kCreamButton, Term(canvas, "알림_아니요"),
                                    BIND(alert, OnAlertPopUpCloseBtnClick))
                           .node();
  alert._yesButton = DialogButton(dialog, 1, 2, kLeafButton, Term(canvas, "알림_네"),
                                  BIND(alert, OnYesButtonClick))
                         .node();
  alert._okButton =
      DialogButton(dialog, 0, 1, kLeafButton, Term(canvas, "확인"), BIND(alert, OnAnyButtonClick))
          .node();
  return alert;
}

void BuildAccountStartUp(Node& root, scene1& intro) {
  Node& canvas = root.AddCanvas("Account", kPopupCanvas);
  // Added first, because the buttons below bind to its methods.
  StartManager& manager = canvas.Add<StartManager>();
  manager.sc1 = intro;
  manager.startButton = BuildStartButton(*intro.startButton, manager);

  manager.loadingTier = Plate(canvas, kPill, {Center(520), At(0.8f, 120)}).node();
  Bob(Picture(*manager.loadingTier, "icons/cloud", {Left(28, 84), Center(84, -6)}).node(), 10,
      0.9f);
  Label(*manager.loadingTier, Term(root, "연결하는 중"), Plain(40, kWhite),
        {Stretch(120, 28), Stretch()});
  manager.socialLoginAgainPanel = BuildSignInAgain(canvas, manager);
  // These three are not dialogs, which begin hidden, so they are switched off here. The list
  // copies the handles, so the fields must be filled before it.
  for (const Handle<Node>& later :
       {manager.startButton, manager.loadingTier, manager.socialLoginAgainPanel}) {
    later->SetActive(false);
  }

  const Frame offline =
      BuildObstacle(canvas, "icons/cloud", "연결 없음", "인터넷 연결을 확인해주세요");
  DialogButton(offline, 0, 2, kCreamButton, Term(root, "게임 끝내기"), BIND(manager, Quit));
  DialogButton(offline, 1, 2, kLeafButton, Term(root, "다시 시도"),
               BIND(manager, OnTryAgainButtonClick));
  manager.tryAgainPanel = offline.node;

  // A slow cloud may be waited on and one that failed asked again, or either left for the save on
  // this device.
  const struct {
    // Points at the manager's field, so the loop below can fill it once the dialog exists.
    Handle<Node>* panel;
    const char* title;
    const char* text;
    const char* goOn;
    Action onGoOn;
  } kTroubles[] = {
      {&manager.cloudSlowPanel, "클라우드 응답 지연", "클라우드 응답 지연 설명", "계속 기다리기",
       BIND(manager, OnKeepWaitingClick)},
      {&manager.cloudTroublePanel, "클라우드 연결 실패", "클라우드 연결 실패 설명", "다시 시도",
       BIND(manager, OnTryAgainButtonClick)},
  };
  // Both rows share the button for playing without the cloud; the table varies the title, the text
  // and the second button.
  for (const auto& [panel, title, text, goOn, onGoOn] : kTroubles) {
    const Frame trouble = BuildObstacle(canvas, "icons/cloud", title, text);
    DialogButton(trouble, 0, 2, kCreamButton, Term(root, "클라우드 없이 하기"),
                 BIND(manager, OnPlayWithoutCloudClick));
    DialogButton(trouble, 1, 2, kLeafButton, Term(root, goOn), onGoOn);
    *panel = trouble.node;
  }

  // Only the server or the game's settings can mend these, so there is nothing to try again.
  for (auto [panel, fault] :
       {std::pair{&manager.certificatePanel, CloudAnswer::Fault::kCertificate},
        {&manager.authoritiesPanel, CloudAnswer::Fault::kAuthorities}}) {
    // The title is the same for both faults; LastingFaultTerm supplies the text that tells them
    // apart.
    const Frame refused =
        BuildObstacle(canvas, "icons/cloud", "클라우드 연결 실패", LastingFaultTerm(fault));
    DialogButton(refused, 0, 1, kCreamButton, Term(root, "클라우드 없이 하기"),
                 BIND(manager, OnPlayWithoutCloudClick));
    *panel = refused.node;
  }

  const Frame outdated =
      BuildObstacle(canvas, "icons/upgrade", "업데이트 필요", "업데이트 필요 설명");
  // The sole button quits, so this dialog offers no way on into the game.
  DialogButton(outdated, 0, 1, kCreamButton, Term(root, "게임 끝내기"), BIND(manager, Quit));
  manager.versionDifPanel = outdated.node;

  manager.alertPopUp = BuildAlert(canvas, "클라우드 백업");
}

}  // namespace featherfield
