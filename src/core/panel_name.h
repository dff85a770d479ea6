#pragma once

namespace featherfield {

// The panels and popups of the main scene.
enum class PANEL_NAME {
  ITEM,
  DOVE_BUY,
  DOGAM,
  QUEST,
  TROPHY,
  SETTING,
  CLOUD_PANEL,
  DIA_MARKET,
  CONTENTS_SEASON1,
  CONTENTS_SEASON2,
  GIFT,
  POP_UP__DOGAM,
  POP_UP__EXIT2,
  POP_UP__AD,
  POP_UP__REVIEW,
  POP_UP__GLIMMOR,
  POP_UP__CUPID_CHECK,
  POP_UP__MINI_GAME,
  POP_UP__FACTORY,
  POP_UP__LANGUAGE,
  POP_UP__BURNING,
  POP_UP__MUTANT_SUMMARY,
  POP_UP__FIRST_FREE_DIA,
  POP_UP__MOVE_ON_OFF,
  POP_UP__PLUS_ON_OFF,
  POP_UP__AUTO_LAST_DOVE_TO_GOLD,
  POP_UP__FACTORY_WARNING,
  POP_UP__FACE_BOOK,
  POP_UP__ATTENDANCE_CHECK,
  POP_UP__SEASON2_MINI_GAME,
  POP_UP__BACKGROUND_SELECT,
  POP_UP__BACKGROUND_BUY,
  POP_UP__MUTANT,
  POP_UP__INAPP_NOADS,  // Has no object; it keeps the values after it in place.
  BACK_ARROW,
  ON_OFF__BTNS,
};

inline constexpr int kPanelCount = static_cast<int>(PANEL_NAME::ON_OFF__BTNS) + 1;

}  // namespace featherfield
