/*
 * Shows one season's field at a time and answers questions about the fields over the bus. Its
 * start is spread over updates by Basic_updatePhase: one update passes from AWAKE to START, the
 * next registers the answers and shows season 1, and later ones do nothing. Every change of field
 * ends in Basic_ActiveField, which keeps the season in shown_.
 */
#include "field/field_manager.h"

#include <string>

#include "core/hub/prefs.h"
#include "core/tables/background_data.h"

namespace featherfield {
namespace {

constexpr std::array kSeasons{SEASON::_1, SEASON::_2};

}  // namespace

void FieldManager::Update() {
  if (Basic_updatePhase == UPDATE_PHASE::AWAKE) {
    Basic_updatePhase = UPDATE_PHASE::START;
  } else if (Basic_updatePhase == UPDATE_PHASE::START) {
    Basic_updatePhase = UPDATE_PHASE::UPDATE;
    // Has to come before the background event below, which is answered by a handler registered
    // here.
    Answer();
    Basic_ActiveField(SEASON::_1);
    bus().Basic_GetEvent<FIELD_MANAGER___BASIC__BACKGROUND_CHANGE_SPRITE>();
  }
}

void FieldManager::Answer() {
  bus().Basic_SetEvent<FIELD_MANAGER___BASIC__GET_FIELD_POSITION>(
      *this, [this](SEASON season) { return FieldOf(season).node->WorldPosition(); });
  bus().Basic_SetEvent<FIELD_MANAGER___BASIC__GET_SEASON>(*this, [this] { return shown_; });
  bus().Basic_SetEvent<FIELD_MANAGER___BASIC__ACTIVE_FIELD>(
      *this, [this](SEASON season) { Basic_ActiveField(season); });
  bus().Basic_SetEvent<FIELD_MANAGER___BASIC__BACKGROUND_CHANGE_SPRITE>(*this, [this] {
    for (const SEASON season : kSeasons) Background_ChangeSprite(season);
  });
}

// NONE hides the buttons of both fields and leaves the camera where it is. The texts are refreshed
// last, after shown_ has changed.
void FieldManager::Basic_ActiveField(SEASON season) {
  shown_ = season;
  for (const SEASON each : kSeasons) {
    for (const Handle<Node>& widget : FieldOf(each).Basic_buttons)
      widget->SetActive(each == season);
  }
  if (season != SEASON::NONE) runtime().camera.position = FieldOf(season).node->WorldPosition();
  PF().DoveCountText();
  PF().SecondText();
  PF().CoinTextUpdate();  // An empty field has no dove to do it.
}

void FieldManager::Basic_ActiveField_WithAnimation(std::string_view seasonName) {
  // Any name other than "_1" leads to season 2.
  const bool toSeason1 = seasonName == "_1";
  // First, while the view that slides away can still be captured.
  bus().Basic_GetEvent<PANELS___CHANGE_SCENE_SETTING>(toSeason1);
  Basic_ActiveField(toSeason1 ? SEASON::_1 : SEASON::_2);
  if (PF().beaverHamster) PF().SM->Beaver(toSeason1);
}

void FieldManager::Background_ChangeSprite(SEASON season) {
  std::string name = store().Get(season == SEASON::_1 ? kSeason1Background : kSeason2Background);
  // A stored name with neither prefix is replaced by the season-1 fallback.
  if (!name.starts_with("st") && !name.starts_with("bg")) name = kSeason1Background.fallback;
  const BackgroundData* background =
      bus().Basic_GetEvent<RESOURCES___BACKROUND__GET_DATA_FROM_NAME>(name);
  // A name without data gives null, and the field keeps the picture it has.
  if (background) FieldOf(season).background->picture = background->Picture();
}

}  // namespace featherfield
