/*
 * Answers on the bus whether the cover is up, and polls until the book is ready; no answer means
 * not yet.
 */
#include "shell/loading_cover.h"

namespace featherfield {

void LoadingCover::Start() {
  bus().Basic_SetEvent<PANELS___LOADING__GET_UI_ACTIVE>(
      *this, [this] { return Loading_ui->activeSelf(); });
}

void LoadingCover::Update() {
  if (!Loading_ui->activeSelf()) return;
  if (bus().Basic_GetEvent<MUTANT_DOVE___BASIC__IS_INITIAL>().value_or(false)) {
    Loading_ui->SetActive(false);
  }
}

}  // namespace featherfield
