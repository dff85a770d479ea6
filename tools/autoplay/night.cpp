#include "autoplay/player.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <optional>
#include <set>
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
  // Call night doves while there is room: "5 / 2" is 5 held, 2 a dove. Until the golden rows are
  // all at their top, a few feathers are kept for them.
  const Screen::Spot* call = FindButton(screen, "Food_Season2FoodThrow");
  const std::optional<Counters> counters = ReadCounters(screen);
  const std::optional<Fraction> gold = ReadGolden(screen);
  if (call && counters && gold && gold->of > 0) {
    const std::int64_t room = counters->flock.of - counters->flock.have;
    const std::int64_t spare = gold->have - (goldenRowsLeft_ ? kGoldenReserve : 0);
    const std::int64_t calls = std::min(room, std::max<std::int64_t>(spare, 0) / gold->of);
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

std::optional<Fraction> AttentivePlayer::ReadGolden(const Screen& screen) {
  std::optional<Fraction> gold;
  for (const Screen::Label& label : screen.texts) {
    if (!label.text.starts_with("(") && label.text.find('+') == std::string::npos) {
      if (const std::optional<Fraction> read = ReadFraction(label.text)) gold = read;
    }
  }
  return gold;
}

void AttentivePlayer::NightChores() {
  PlayNightGames();
  auto [at, fresh] = due_.try_emplace("night shop", played_);
  if (played_ < at->second) return;
  at->second = played_ + kShopEvery;
  ShopNight();
}

void AttentivePlayer::ShopNight() {
  const Screen field = Look();
  if (!TapButton(field, "ItemActivePanel")) return;
  Wait(0.5);
  bool twin = false;
  if (TapButton(Look(), "Panel_Change:0")) {
    Wait(0.3);
    BuyFrom(kFinerDoves);
    BuyFrom(kNightUpgrades);
    twin = ChooseNightDove(field, true);
  }
  if (TapButton(Look(), "Panel_Change:1")) {
    Wait(0.3);
    BuyFrom(kNightCreatures);
  }
  if (TapButton(Look(), "Panel_Change:2")) {
    Wait(0.3);
    BuyScenery();
  }
  if (TapButton(Look(), "Panel_Change:3")) {
    Wait(0.3);
    if (TapButton(Look(), "LastDoveToGold")) Wait(0.3);
    BuyGoldenUpgrades();
  }
  ClosePanels();
  if (!twin) return;
  // One twin only, then back to the finest for the ordinary calls.
  if (TapButton(Look(), "Food_Season2FoodThrow")) Wait(0.5);
  if (!TapButton(Look(), "ItemActivePanel")) return;
  Wait(0.5);
  if (TapButton(Look(), "Panel_Change:0")) {
    Wait(0.3);
    ChooseNightDove(Look(), false);
  }
  ClosePanels();
}

bool AttentivePlayer::ChooseNightDove(const Screen& field, bool twins) {
  // The finest dove on offer is the most flock for a golden feather. A crowded field first gets a
  // twin for its lowest lone dove, so that leftovers merge away instead of filling it.
  const std::optional<Counters> counters = ReadCounters(field);
  std::map<int, int> byLevel;
  for (const Screen::Spot& thing : field.things) {
    if (const std::optional<int> level = DoveLevel(thing.name)) ++byLevel[*level];
  }
  std::optional<int> lowestLone;
  for (const auto& [level, count] : byLevel) {
    if (count == 1 && level > kFinalDove && level < kLastNightDove) {
      lowestLone = level;
      break;
    }
  }
  const bool crowded = counters && counters->flock.have * 2 > counters->flock.of;
  const auto shown = [this]() -> std::optional<std::int64_t> {
    // The selector's number follows its line "Golden feathers call it.".
    const Screen screen = Look();
    for (std::size_t i = 0; i + 1 < screen.texts.size(); ++i) {
      if (screen.texts[i].text.ends_with("Golden feathers call it.")) {
        return ReadCount(screen.texts[i + 1].text);
      }
    }
    return std::nullopt;
  };
  std::optional<std::int64_t> at = shown();
  if (!at) return false;
  // Up to the finest, then down to the twin when one is wanted. Each tap moves it one dove; the
  // taps are counted, in case one does nothing.
  int taps = 0;
  const auto step = [&](bool up) {
    if (++taps > 3 * kLastNightDove) return false;
    if (!TapButton(Look(), up ? "Season2Item_DoveBuyLevel_Select:true"
                              : "Season2Item_DoveBuyLevel_Select:false")) {
      return false;
    }
    const std::optional<std::int64_t> next = shown();
    const bool moved = next && *next != *at;
    if (next) at = next;
    return moved;
  };
  while (step(true)) {
  }
  if (!twins || !crowded || !lowestLone || *lowestLone >= *at) return false;
  const std::int64_t twin = *lowestLone;
  while (at.value() > twin && step(false)) {
  }
  if (at != twin) {
    // Short of the twin: back to the finest, which the ordinary calls want.
    while (step(true)) {
    }
    return false;
  }
  Note("calls a twin for night dove " + std::to_string(twin));
  return true;
}

void AttentivePlayer::BuyScenery() {
  // Each background owned raises something for good; its popup says what it costs and what the
  // player holds ("Your Diamonds: 245\nPrice in Diamonds: 200"). It keeps half for the helpers.
  std::set<std::string> seen;
  for (int look = 0; look < 40; ++look) {
    const Screen page = Look();
    const std::vector<const Screen::Spot*> offers = FindButtons(page, "Background_Buy:");
    if (offers.empty()) return;
    const auto fresh = std::ranges::find_if(
        offers, [&seen](const Screen::Spot* offer) { return !seen.contains(offer->name); });
    if (fresh == offers.end()) {
      // All on this page are judged: further down, unless the list has come to its end.
      const std::string last = offers.back()->name;
      driver_.Wheel(offers.front()->point, 3);
      Wait(0.3);
      const Screen moved = Look();
      const std::vector<const Screen::Spot*> after = FindButtons(moved, "Background_Buy:");
      if (after.empty() || after.back()->name == last) return;
      continue;
    }
    const std::string name = (*fresh)->name;
    seen.insert(name);
    Tap((*fresh)->point);
    Wait(0.3);
    const Screen popup = Look();
    std::optional<std::int64_t> have;
    std::optional<std::int64_t> price;
    for (const Screen::Label& label : popup.texts) {
      const std::string_view text = label.text;
      const std::size_t cut = text.find('\n');
      if (!text.starts_with("Your ") || cut == std::string_view::npos) continue;
      const auto after = [](std::string_view line) -> std::optional<std::int64_t> {
        const std::size_t colon = line.rfind(": ");
        if (colon == std::string_view::npos) return std::nullopt;
        return ReadCount(line.substr(colon + 2));
      };
      have = after(text.substr(0, cut));
      price = after(text.substr(cut + 1));
    }
    if (have && price && *price * 2 <= *have && TapButton(popup, "BackgroundBuy_Buy")) {
      Note("buys the scenery " + name.substr(name.find(':') + 1) + " for " +
           std::to_string(*price));
      Wait(0.3);
      TakeWhatIsOffered(Look());
    }
    if (TapButton(Look(), "BackgroundBuy_PopUpOff")) Wait(0.3);
  }
}

void AttentivePlayer::BuyGoldenUpgrades() {
  // Better exchange pays for itself within hours, so it comes first; the other rows, further down
  // the page, get the feathers that the calls leave them (see `goldenRowsLeft_`).
  bool scrolled = false;
  std::optional<std::int64_t> before;  // The balance before the last purchase.
  for (int bought = 0; bought < kGoldenBuysAVisit;) {
    const Screen screen = Look();
    // The balance stands under the page's tab, above the list, however far that has scrolled.
    const auto tab = std::ranges::find(screen.texts, "Golden", &Screen::Label::text);
    const std::optional<std::int64_t> gold =
        tab == screen.texts.end() || tab + 1 == screen.texts.end() ? std::nullopt
                                                                   : ReadCount(tab[1].text);
    // A tap that took nothing says that the row costs more than is left.
    if (!gold || *gold <= 0 || gold == before) return;
    const Screen::Spot* pick = FindButton(screen, "GoldDoubleBuyBtn");
    for (const char* row : {"SecondBuyBtn", "DiaDoubleBuyBtn", "BuyPriceSaleBtn",
                            "MimicCooltimeBtn", "HamsterPercentBtn"}) {
      if (!pick) pick = FindButton(screen, row);
    }
    if (!pick) {
      const Screen::Spot* page = FindButton(screen, "LastDoveToGold");
      if (scrolled || !page) {
        goldenRowsLeft_ = bought > 0;  // None is on offer: every row is at its top.
        return;
      }
      driver_.Wheel(page->point, 10);
      Wait(0.3);
      scrolled = true;
      continue;
    }
    Note("taps golden " + pick->name);  // It may cost more than is left.
    Tap(pick->point);
    Wait(0.2);
    before = gold;
    ++bought;
  }
}

}  // namespace featherfield
