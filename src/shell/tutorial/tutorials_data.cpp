/*
 * Dresses a highlight as a piece of the screen and keeps it, with the finger's spot, laid over the
 * real thing.
 */
#include "shell/tutorial/tutorials_data.h"

namespace featherfield {

void ButtonData::Basic_Init() const {
  if (!Basic_look) return;
  // Without this, showing the phase again would stack a second copy on the first.
  for (const auto& stale : Basic_btn->face->children()) stale->Destroy();
  Node& copy = Basic_look->CopyLook(*Basic_btn->face);
  copy.place = Whole();
  copy.position = {};
  copy.SetActive(true);
  Basic_Update();
}

void ButtonData::Basic_Update() const {
  if (!Basic_look) return;
  const Vec2 size = Basic_look->Size();
  Basic_btn->node().place = Centered(size.x, size.y);
  Basic_btn->node().SetWorldPosition(Basic_look->WorldPosition());
  if (!Basic_origin) return;
  // The look may be larger than the control, so the finger's spot follows the control.
  const Vec2 control = Basic_origin->node().Size();
  fingerSpot->place = Centered(control.x, control.y);
  fingerSpot->SetWorldPosition(Basic_origin->node().WorldPosition());
}

}  // namespace featherfield
