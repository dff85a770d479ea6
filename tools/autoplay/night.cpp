#include "autoplay/player.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "autoplay/habits.h"
#include "autoplay/reading.h"

// The night field: calling doves with golden feathers and its own shop.
namespace featherfield {

using namespace habits;

void AttentivePlayer::PlayNightField(const Screen& screen) {
  // Call night doves with every golden feather while there is room: "5 / 2" is 5 held, 2 a dove.
  const Screen::Spot* call = FindButton(screen, "Food_Season2FoodThrow");
  const std::optional<Counters> counters = ReadCounters(screen);
  std::optional<Fraction> gold;
  for (const Screen::Label& label : screen.texts) {
    if (!label.text.starts_with("(") && label.text.find('+') == std::string::npos) {
      if (const std::optional<Fraction> read = ReadFraction(label.text)) gold = read;
    }
  }
  if (call && counters && gold && gold->of > 0) {
    const std::int64_t room = counters->flock.of - counters->flock.have;
    const std::int64_t calls = std::min(room, gold->have / gold->of);
    for (std::int64_t i = 0; i < calls; ++i) Tap(call->point);
    if (calls > 0) {
      Wait(0.5);
      return;
    }
  }
  NightChores();
  if (played_ - fieldSince_ > kNightStay &&
      TapButton(Look(), "Basic_ActiveField_WithAnimation:_1")) {
    fieldSince_ = played_;
    Wait(1.5);
    return;
  }
  Wait(kGlance);
}

void AttentivePlayer::NightChores() {
  PlayNightGames();
  auto [at, fresh] = due_.try_emplace("night shop", played_);
  if (played_ < at->second) return;
  at->second = played_ + kShopEvery;
  ShopNight();
}

void AttentivePlayer::ShopNight() {
  if (!TapButton(Look(), "ItemActivePanel")) return;
  Wait(0.5);
  if (TapButton(Look(), "Panel_Change:0")) {
    Wait(0.3);
    BuyFrom(kNightUpgrades);
  }
  if (TapButton(Look(), "Panel_Change:1")) {
    Wait(0.3);
    BuyFrom(kNightCreatures);
  }
  if (TapButton(Look(), "Panel_Change:3")) {
    Wait(0.3);
    if (TapButton(Look(), "LastDoveToGold")) Wait(0.3);
  }
  ClosePanels();
}

}  // namespace featherfield
