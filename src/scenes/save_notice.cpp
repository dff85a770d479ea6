#include "scenes/save_notice.h"

#include "platform/services/save_store.h"
#include "scenes/kit/frames.h"

namespace featherfield {
namespace {

// Of the run, so that a restart in another language does not tell the old news again.
struct RecoveryNotice {
  bool isRead = false;
};

class SaveNotice : public Component {
 public:
  Handle<Node> recovery;
  Handle<Node> failure;

  void DismissSaveNotice() {
    runtime().Shared<RecoveryNotice>().isRead = true;
    recovery->SetActive(false);
  }

 private:
  void Update() override { failure->SetActive(store().Failure().has_value()); }
};

}  // namespace

void BuildSaveNotice(Node& parent) {
  if (parent.Get<SaveNotice>()) return;
  SaveNotice& notice = parent.Add<SaveNotice>();
  Node& canvas = parent.AddCanvas("SaveNotice", kNoticeCanvas);

  notice.failure = Plate(canvas, kCoralButton, {Stretch(24), Top(128, 130)}).node();
  notice.failure->ignoresPointer = true;
  notice.failure->SetActive(false);
  Label(*notice.failure, Term(parent, "저장할 수 없어요. 디스크 공간을 확인해 주세요."),
        Outlined(34), {Stretch(24), Stretch(8, 20)});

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
