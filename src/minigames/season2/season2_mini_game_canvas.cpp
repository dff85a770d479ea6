#include "minigames/season2/season2_mini_game_canvas.h"

#include "shell/panels.h"

namespace featherfield {

void Season2MiniGameCanvas::Show() {
  // Now and not on leaving, which would also close a popup that has come up meanwhile, unseen.
  Instance<Panels>()->Panel_BackArrowBtn();
  bus().Basic_GetEvent<FIELD_MANAGER___BASIC__ACTIVE_FIELD>(SEASON::NONE);
  runtime().camera.position = board->WorldPosition();
  SetShown(true);
}

void Season2MiniGameCanvas::Hide() {
  bus().Basic_GetEvent<FIELD_MANAGER___BASIC__ACTIVE_FIELD>(SEASON::_2);
  SetShown(false);
}

void Season2MiniGameCanvas::SetShown(bool shown) {
  node().SetActive(shown);
  board->SetActive(shown);
  // They stay active, so that no routine of theirs is cut short.
  for (const Handle<Node>& canvas : fieldCanvases) {
    canvas->opacity = shown ? 0 : 1;
  }
}

}  // namespace featherfield
