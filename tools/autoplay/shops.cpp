/*
 * Spends the player's money as a person would: look at the screen, read counters and prices from
 * its texts, tap a button, wait, and look again before the next choice. Shop goes through the tabs
 * of one panel, while ShopDoves opens a panel of its own. BuyFrom picks the upgrades and hands its
 * last screen to RefillIfWorthIt, so the pantry is judged after the upgrades have had their turn.
 * The buying loops have a fixed upper count, so a tap without effect cannot hold the player there
 * for good.
 */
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

// The day field's shops: upgrades, creatures, the dove shop and the golden exchange.
namespace featherfield {

using namespace habits;

void AttentivePlayer::Shop() {
  // Without the panel there is nothing to close, so this return may skip ClosePanels. The steps
  // below may give up early on their own, and the panel is still closed after them.
  if (!TapButton(Look(), "ItemActivePanel")) return;
  Wait(0.5);
  ShopField();
  ShopCreatures();
  ExchangeFinalDoves();
  ClosePanels();
}

void AttentivePlayer::ExchangeFinalDoves() {
  if (!TapButton(Look(), "Panel_Change:3")) return;
  Wait(0.3);
  // One dove is traded in each pass and the count is read afresh, so the loop ends when the screen
  // shows none left, shows no count, or has no trade button.
  for (int traded = 0; traded < kFieldTop; ++traded) {
    const Screen screen = Look();
    // "Trade one final dove for golden feathers.\nOn your field: 3"
    std::optional<std::int64_t> onField;
    for (const Screen::Label& label : screen.texts) {
      constexpr std::string_view kOnField = "On your field: ";
      const std::size_t at = label.text.find(kOnField);
      if (at != std::string::npos) onField = ReadCount(label.text.substr(at + kOnField.size()));
    }
    if (!onField || *onField <= 0 || !TapButton(screen, "LastDoveToGold")) return;
    Wait(0.3);
    TakeWhatIsOffered(Look());
  }
}

void AttentivePlayer::ShopField() {
  const Screen tabs = Look();
  if (!TapButton(tabs, "Panel_Change:0")) return;
  Wait(0.3);
  // The feather rows first, then the diamond rows further down the list.
  for (const float steps : {-10.0f, 10.0f}) {
    const Screen page = Look();
    if (const Screen::Spot* row = FindButton(page, "Panel_Change:0")) {
      // The wheel turns 300 below the tab button, over the list and not over the tabs. Negative
      // steps go to the top of the list, positive ones down.
      driver_.Wheel(row->point + Vec2{0, 300}, steps);
      Wait(0.3);
    }
    BuyUpgrades();
  }
}

void AttentivePlayer::BuyUpgrades() {
  // BuyFrom answers a screen only when no row on it is worth buying any more. If the counters
  // could not be read, or all 20 purchases were used up, the refill is left for another visit.
  if (const std::optional<Screen> screen = BuyFrom(kFieldUpgrades)) RefillIfWorthIt(*screen);
}

// Buys the cheapest row that passes every test, then looks again, since a purchase changes both
// the purse and the prices. Of two equal prices the one listed first wins.
std::optional<Screen> AttentivePlayer::BuyFrom(std::span<const Upgrade> rows) {
  for (int bought = 0; bought < 20; ++bought) {
    Screen screen = Look();
    const std::optional<Counters> counters = ReadCounters(screen);
    if (!counters) return std::nullopt;
    const Upgrade* best = nullptr;
    std::int64_t bestPrice = 0;
    for (const Offer& offer : ReadOffers(screen, Labels(rows))) {
      for (const Upgrade& row : rows) {
        if (row.label != offer.label || !FindButton(screen, row.action)) continue;
        const double purse =
            static_cast<double>(row.diamonds ? counters->diamonds : counters->feathers);
        // A row may take only its share of the purse it is paid from: with 1000 feathers and a
        // share of 0.25, a price of 250 is bought and 251 is passed over.
        if (static_cast<double>(offer.price) > purse * row.share) continue;
        if (row.action == "FoodUpgrade2" && !NarrowsWell(screen)) continue;
        if (!best || offer.price < bestPrice) {
          best = &row;
          bestPrice = offer.price;
        }
      }
    }
    if (!best) return screen;
    Note("buys " + std::string(best->label) + " for " + std::to_string(bestPrice));
    // Only the first larger flock bought after the game has asked for one is timed; later ones
    // leave that time as it is.
    if (best->action == "DoveMaxCount" && result_.flockAsked && !result_.flockBought) {
      result_.flockBought = played_;
    }
    TapButton(screen, best->action);
    Wait(0.3);
    TakeWhatIsOffered(Look());
  }
  return std::nullopt;
}

bool AttentivePlayer::NarrowsWell(const Screen& screen) const {
  // "Better food 2\nFrom dove 1 -> 2 up to 17": food would then hatch doves 2 to 17.
  constexpr std::string_view kUpTo = " up to ";
  for (const Screen::Label& label : screen.texts) {
    if (!label.text.starts_with("Better food 2\n")) continue;
    const std::size_t arrow = label.text.find("-> ");
    const std::size_t upTo = label.text.find(kUpTo);
    if (arrow == std::string::npos || upTo == std::string::npos || upTo < arrow) return false;
    // In the example the lowest is the "2" between the arrow and " up to ", and the highest is the
    // run of digits after it, 17. The spread of 15 is then held against kHatchSpread.
    const std::optional<std::int64_t> lowest =
        ReadCount(label.text.substr(arrow + 3, upTo - arrow - 3));
    const std::size_t top = upTo + kUpTo.size();
    std::size_t end = top;
    // Stops at the first character that is no digit, so that text after the number cannot spoil
    // the count. The cast is needed because isdigit is undefined for negative chars.
    while (end < label.text.size() && std::isdigit(static_cast<unsigned char>(label.text[end])))
      ++end;
    const std::optional<std::int64_t> highest = ReadCount(label.text.substr(top, end - top));
    return lowest && highest && *highest - *lowest >= kHatchSpread;
  }
  return false;
}

void AttentivePlayer::RefillIfWorthIt(const Screen& screen) {
  const std::optional<Counters> counters = ReadCounters(screen);
  const std::optional<Fraction> stock = ReadFoodStock(screen);
  if (!counters || !stock || counters->diamonds < kRefillReserve || stock->have > 1) return;
  // A full pantry pays only if the flock has room for all of it. With a stock of 1 / 5, a flock of
  // 30 / 40 has room for 10 and goes on, while 37 / 40 has room for 3 and stops.
  if (counters->flock.of - counters->flock.have < stock->of) return;
  if (!FindButton(screen, "FoodFull")) return;
  Note("fills the pantry");
  TapButton(screen, "FoodFull");
  Wait(0.3);
}

void AttentivePlayer::ShopCreatures() {
  if (!TapButton(Look(), "Panel_Change:1")) return;
  Wait(0.3);
  for (int bought = 0; bought < 10; ++bought) {
    const Screen screen = Look();
    const std::optional<Counters> counters = ReadCounters(screen);
    if (!counters) return;
    const std::vector<Offer> offers = ReadOffers(screen, Labels(kCreatures));
    const Upgrade* pick = nullptr;
    // Takes the first creature on the screen that fits its share of the diamonds, not the cheapest
    // as BuyFrom does. The prices are all in diamonds.
    for (const Offer& offer : offers) {
      for (const Upgrade& creature : kCreatures) {
        if (creature.label != offer.label || !FindButton(screen, creature.action)) continue;
        if (static_cast<double>(offer.price) <=
            static_cast<double>(counters->diamonds) * creature.share) {
          pick = &creature;
          Note("hires " + std::string(creature.label) + " for " + std::to_string(offer.price));
          break;
        }
      }
      if (pick) break;
    }
    if (!pick) return;
    TapButton(screen, pick->action);
    Wait(0.3);
    TakeWhatIsOffered(Look());
  }
}

void AttentivePlayer::ShopDoves() {
  // A dove that has stood alone for long will never get a twin from food: buy it one. The lowest
  // first, since the merged dove may find a lone twin of its own one level up.
  std::vector<int> stranded;
  // The levels are copied out first, because loneSince_ loses entries while the twins are being
  // bought.
  for (const auto& [level, since] : loneSince_) {
    if (level < kFinalDove && played_ - since > kStrandedAfter) stranded.push_back(level);
  }
  if (!TapButton(Look(), "DovebuyActivePanel")) return;
  Wait(0.5);
  std::size_t next = 0;
  // A pass is one look, whether it ends in a purchase, a turn of the wheel or a level given up.
  // Given-up levels count towards kTwinsAVisit too, since next moves on for both.
  for (int page = 0; page < 40 && next < stranded.size() && next < kTwinsAVisit; ++page) {
    const Screen screen = Look();
    const std::optional<Counters> counters = ReadCounters(screen);
    if (!counters || counters->flock.have >= counters->flock.of) break;
    const std::string twin = "DoveCreate:" + std::to_string(stranded[next]);
    // FindButton also accepts an action that has an argument after it, so the whole name is
    // compared before feathers are spent.
    if (const Screen::Spot* row = FindButton(screen, twin); row && row->name == twin) {
      Note("buys a twin for dove " + std::to_string(stranded[next]));
      Tap(row->point);
      Wait(0.3);
      // Forgets the lone dove, so that the next visit does not buy it a second twin on the
      // strength of the old time.
      loneSince_.erase(stranded[next]);
      ++next;
      continue;
    }
    const std::vector<const Screen::Spot*> rows = FindButtons(screen, "DoveCreate:");
    if (rows.empty()) break;
    // Rows run from dove 1 down: wheel towards the wanted one, or give it up when it is not sold.
    const int first =
        DoveLevel("DOVE" + rows.front()->name.substr(rows.front()->name.find(':') + 1)).value_or(0);
    // "DoveCreate:9" is turned into "DOVE9" and read as 9. On a page of doves 5 to 9, a wanted 12
    // wheels down, a wanted 3 wheels up, and a 7 without a button is given up.
    const int last =
        DoveLevel("DOVE" + rows.back()->name.substr(rows.back()->name.find(':') + 1)).value_or(0);
    if (stranded[next] > last) {
      driver_.Wheel(rows.front()->point, 2);
      Wait(0.2);
      const Screen moved = Look();
      const std::vector<const Screen::Spot*> after = FindButtons(moved, "DoveCreate:");
      // If the last row is the same after the wheel, the list has reached its end and the wanted
      // dove is not in it.
      if (after.empty() || after.back()->name == rows.back()->name) ++next;
    } else if (stranded[next] < first) {
      driver_.Wheel(rows.front()->point, -2);
      Wait(0.2);
    } else {
      ++next;  // On the page but not for sale.
    }
  }
  // The finest dove on sale is the most feathers turned into flock; the list ends with it.
  const Screen list = Look();
  if (const Screen::Spot* row = FindButton(list, "DoveCreate")) {
    driver_.Wheel(row->point, 100);
    Wait(0.3);
  }
  for (int bought = 0; bought < 8; ++bought) {
    const Screen screen = Look();
    const std::optional<Counters> counters = ReadCounters(screen);
    const std::vector<const Screen::Spot*> rows = FindButtons(screen, "DoveCreate:");
    // Buys only while three places are free, which leaves two open after the purchase: at 37 of 40
    // it buys, at 38 of 40 it stops.
    if (!counters || rows.empty() || counters->flock.of - counters->flock.have < 3) break;
    const Screen::Spot* finest = rows.back();
    // Each row's price is the first count after its label.
    const std::string level = finest->name.substr(finest->name.find(':') + 1);
    std::vector<std::int64_t> prices;
    bool awaitingPrice = false;
    for (const Screen::Label& label : screen.texts) {
      if (label.text.find(" for sale") != std::string::npos) {
        awaitingPrice = true;
      } else if (awaitingPrice) {
        if (const std::optional<std::int64_t> count = ReadCount(label.text)) {
          prices.push_back(*count);
          awaitingPrice = false;
        }
      }
    }
    // Prices are matched to buttons by position alone, so the last price belongs to the last
    // button only when there are as many of each. Three buttons and two prices give no price, and
    // the buying ends.
    const std::optional<std::int64_t> price =
        prices.size() == rows.size() ? std::optional(prices.back()) : std::nullopt;
    if (!price ||
        static_cast<double>(*price) > kDoveShare * static_cast<double>(counters->feathers))
      break;
    Note("buys dove " + level + " for " + std::to_string(*price));
    Tap(finest->point);
    Wait(0.3);
  }
  ClosePanels();
}

}  // namespace featherfield
