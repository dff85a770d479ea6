#include "scenes/save_notice.h"

#include "platform/services/save_store.h"
#include "scenes/kit/frames.h"
#include "shell/exit_popups.h"
#include "shell/pop_up.h"

namespace featherfield {
namespace {

// Of the run, so that a restart in another language does not tell the old news again.
struct RecoveryNotice {
  bool isRead = false;
};

// Also asks before the window is closed on unsaved play where no scene asks: the main scene does
// with its own popups, the loading scene and the games of their own scene do not.
class SaveNotice : public Component, public QuitQuestion {
 public:
  Handle<Node> recovery;
  Handle<Node> failure;
  Handle<Text> failureText;
  Handle<Node> quitQuestion;
  ExitPopups::Words quitWords;

  bool AskBeforeQuitting() override {
    if (!store().Failure()) return false;
    quitQuestion->SetActive(true);
    return true;
  }
  void KeepPlaying() { quitQuestion->SetActive(false); }
  void QuitAnyway() { runtime().RequestQuit(); }

  void DismissSaveNotice() {
    runtime().Shared<RecoveryNotice>().isRead = true;
    recovery->SetActive(false);
  }

 private:
  void Update() override {
    if (!runtime().quitQuestion) runtime().quitQuestion = this;
    const std::optional<SaveFailure>& now = store().Failure();
    failure->SetActive(now.has_value());
    if (quitTold_ != now.has_value()) {
      quitTold_ = now.has_value();
      quitWords.Tell(*quitTold_);
    }
    if (!now || now == told_) return;
    told_ = now;
    failureText->SetText(Telling(*now));
  }

  // What the player can put right, or else the error in its own words.
  std::string Telling(const SaveFailure& cause) const {
    switch (cause.cause) {
      case SaveFailure::Cause::kNoSpace:
        return Localize("저장할 수 없어요. 디스크 공간을 확인해 주세요.");
      case SaveFailure::Cause::kNoPermission:
        return Localize("저장할 수 없어요. 폴더 권한을 확인해 주세요.");
      case SaveFailure::Cause::kOther: break;
    }
    return FillIn(Localize("저장할 수 없어요. 오류: {error}"), "error", cause.words);
  }

  std::optional<SaveFailure> told_;
  std::optional<bool> quitTold_;  // Whether the quit question warns now.
};

}  // namespace

void BuildSaveNotice(Node& parent) {
  if (parent.Get<SaveNotice>()) return;
  SaveNotice& notice = parent.Add<SaveNotice>();
  Node& canvas = parent.AddCanvas("SaveNotice", kNoticeCanvas);

  notice.failure = Plate(canvas, kCoralButton, {Stretch(24), Top(128, 130)}).node();
  notice.failure->ignoresPointer = true;
  notice.failure->SetActive(false);
  notice.failureText = Label(*notice.failure, "", Outlined(34), {Stretch(24), Stretch(8, 20)});

  const Frame quit = Dialog(canvas, Term(parent, "게임 끝내기"), 340);
  notice.quitWords.question = Label(quit.body, "", Plain(38), {Stretch(), Stretch(0, 140)});
  DialogButton(quit, 0, 2, kCreamButton, Term(parent, "더 놀기"), BIND(notice, KeepPlaying));
  notice.quitWords.quit =
      LabelOf(DialogButton(quit, 1, 2, kCoralButton, "", BIND(notice, QuitAnyway)));
  quit.node.Get<PopUp>()->onBack.Add(BIND(notice, KeepPlaying));
  notice.quitQuestion = quit.node;

  Runtime& runtime = parent.runtime();
  const SaveRecovery recovery = runtime.services().store.Recovery();
  if (recovery == SaveRecovery::kNone || runtime.Shared<RecoveryNotice>().isRead) return;
  const Frame dialog = Dialog(canvas, Term(parent, "저장 파일 손상"), 440);
  Label(dialog.body,
        Term(parent, recovery == SaveRecovery::kFromLastGoodCopy ? "저장 파일 복구 안내"
                                                                 : "저장 파일 새로 시작 안내"),
        Plain(38), {Stretch(), Stretch(0, 140)});
  DialogButton(dialog, 0, 1, kLeafButton, Term(parent, "확인"), BIND(notice, DismissSaveNotice));
  notice.recovery = dialog.node;
  dialog.node.SetActive(true);
}

}  // namespace featherfield
