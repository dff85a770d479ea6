/*
 * Waits until the attendance check is off, then tries every 45 seconds to show a tip drawn from a
 * fixed list of term numbers.
 */
#include "shell/guide/tip.h"

#include <array>
#include <string>

namespace featherfield {
namespace {

constexpr float kTipSeconds = 45;
// The numbers of the terms.
constexpr std::array kTips{1,  2,  3,  4,  5,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                           16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 27, 28, 30};

}  // namespace

void Tip::TipText() {
  if (tipObj->activeSelf()) return;
  const int tip = kTips.at(random().Int(0, static_cast<int>(kTips.size())));
  tutoText->SetText(Localize("팁" + std::to_string(tip)));
  tipObj->SetActive(true);
}

Routine Tip::TipStart() {
  // An empty answer counts as still on, so the wait goes on until the check reports otherwise.
  while (bus().Basic_GetEvent<PANELS___ATTENDANCE_CHECK__VALUE_IS_ON>().value_or(true)) {
    co_await NextFrame();
  }
  while (true) {
    co_await Seconds(kTipSeconds);
    TipText();
  }
}

}  // namespace featherfield
