#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "autoplay/habits.h"
#include "autoplay/player.h"
#include "autoplay/reading.h"
#include "autoplay/sight.h"

// The night field's two games, whack-a-dove and the treasure dig, each as soon as its rest is over.
namespace featherfield {

using namespace habits;

namespace {

// The cards of the games panel, top to bottom: the title, the start of a round, and the round's
// name in the player's count.
struct Card {
  std::string_view title;
  std::string_view start;
  const char* rounds;
};
constexpr std::array kCards = {Card{"Whack-a-dove", "Game_GameStart", "whack-a-dove"},
                               Card{"Treasure dig", "Basic_GameStart", "dig"}};

// "04:45": what is left of a game's rest, as the card and the wait popup show it.
std::optional<double> ReadClock(std::string_view text) {
  if (text.size() != 5 || text[2] != ':') return std::nullopt;
  const std::optional<std::int64_t> minutes = ReadCount(text.substr(0, 2));
  const std::optional<std::int64_t> seconds = ReadCount(text.substr(3));
  if (!minutes || !seconds) return std::nullopt;
  return static_cast<double>(*minutes * 60 + *seconds);
}

// A card reads its title, its words, "Play", and then its clock while the game rests. Nothing when
// there is no such card; 0 when the game is open. A clock counts for a second at least, since it
// shows whole seconds and the game opens only once it has run out.
std::optional<double> RestLeft(const Screen& panel, std::string_view title) {
  const std::vector<Screen::Label>& texts = panel.texts;
  const auto card = std::ranges::find(texts, title, &Screen::Label::text);
  const auto play = std::ranges::find(card, texts.end(), "Play", &Screen::Label::text);
  if (card == texts.end() || play == texts.end()) return std::nullopt;
  if (play + 1 == texts.end()) return 0;
  const std::optional<double> clock = ReadClock(play[1].text);
  return clock ? std::max(*clock, 1.0) : 0;
}

const Screen::Spot* PlayButton(const Screen& panel, const Card& card) {
  std::vector<const Screen::Spot*> buttons = FindButtons(panel, "Basic_GameEnter");
  std::ranges::sort(buttons, {}, [](const Screen::Spot* button) { return button->point.y; });
  const auto index = static_cast<std::size_t>(&card - kCards.data());
  return buttons.size() == kCards.size() ? buttons[index] : nullptr;
}

// The amount on a result popup, "+18"; the popup is in front of the legend's "+1" to "+3".
std::optional<std::int64_t> ReadPrize(const Screen& screen) {
  std::optional<std::int64_t> prize;
  for (const Screen::Label& label : screen.texts) {
    if (!label.text.starts_with("+")) continue;
    if (const std::optional<std::int64_t> count = ReadCount(label.text.substr(1))) prize = count;
  }
  return prize;
}

int Worth(Stump stump) {
  switch (stump) {
    case Stump::kPlain: return 1;
    case Stump::kSilver: return 2;
    case Stump::kGolden: return 3;
    default: return 0;
  }
}

}  // namespace

void AttentivePlayer::PlayNightGames() {
  auto [at, fresh] = due_.try_emplace("night games", played_);
  if (played_ < at->second) return;
  at->second = played_ + kNightGamesRecheck;
  for (const Card& card : kCards) {
    if (!TapButton(Look(), "ContentsActivePanel")) return;
    Wait(0.5);
    const Screen panel = Look();
    const Screen::Spot* play = PlayButton(panel, card);
    if (play && RestLeft(panel, card.title) == 0.0) {
      Tap(play->point);
      Wait(1);
      if (TapButton(Look(), card.start)) {
        Wait(0.3);
        ++result_.gamesPlayed[card.rounds];
        if (&card == &kCards[0]) {
          PlayWhackADove();
        } else {
          PlayTreasureDig();
        }
      } else {
        TapButton(Look(), "PopUpOff");  // It was still resting after all.
      }
    }
    ClosePanels();
  }
  // Before going back to the doves, a glance at the clocks says when to come again.
  if (!TapButton(Look(), "ContentsActivePanel")) return;
  Wait(0.5);
  const Screen panel = Look();
  double soonest = kNightGamesRecheck;
  for (const Card& card : kCards) {
    if (const std::optional<double> rest = RestLeft(panel, card.title))
      soonest = std::min(soonest, *rest);
  }
  at->second = played_ + soonest;
  ClosePanels();
}

void AttentivePlayer::PlayWhackADove() {
  std::array<int, 5> taps{};
  std::vector<std::pair<Vec2, double>> lately;  // Stumps tapped, and when.
  const double began = played_;
  while (played_ - began < kNightGameLongest) {
    const Screen screen = Look();
    if (const Screen::Spot* done = FindButton(screen, "Basic_GameExit:true")) {
      const std::optional<std::int64_t> prize = ReadPrize(screen);
      Note("whacks: " + std::to_string(taps[1] + taps[2] + taps[3]) + " doves, " +
           std::to_string(taps[3]) + " golden, " + std::to_string(taps[2]) + " silver; +" +
           (prize ? std::to_string(*prize) : "?") + " diamonds");
      Tap(done->point);
      Wait(0.5);
      return;
    }
    // The most a dove is worth first; a thief is let go, and a dove just hit shows its bump.
    std::erase_if(
        lately, [this](const auto& tapped) { return played_ - tapped.second > kWhackAgainAfter; });
    std::optional<StumpSeen> best;
    for (const StumpSeen& seen : LookIntoStumps(driver_, screen)) {
      const bool tapped = std::ranges::any_of(
          lately, [&seen](const auto& earlier) { return earlier.first == seen.point; });
      if (!tapped && Worth(seen.stump) > (best ? Worth(best->stump) : 0)) best = seen;
    }
    // Seeing a dove and reaching it takes a moment, in which it may sink again.
    Wait(kWhackReaction);
    if (!best) continue;
    Tap(best->point);
    lately.emplace_back(best->point, played_);
    ++taps[static_cast<std::size_t>(best->stump)];
  }
  Note("whack-a-dove never ended");
  ClosePanels();
}

void AttentivePlayer::PlayTreasureDig() {
  int blocks = 0;
  std::optional<std::int64_t> pecksLeft;
  const double began = played_;
  while (played_ - began < kNightGameLongest) {
    const Screen screen = Look();
    // The block under the doves says how many pecks it still takes; a new block takes more.
    if (const Screen::Spot* area = FindButton(screen, "Basic_Touch")) {
      const std::optional<std::int64_t> left =
          screen.texts.empty() ? std::nullopt : ReadCount(screen.texts.front().text);
      if (left && pecksLeft && *left > *pecksLeft) ++blocks;
      pecksLeft = left;
      Tap(area->point);
      Wait(kDigTapEvery);
      continue;
    }
    if (const Screen::Spot* box = FindButton(screen, "Basic_GameExit_Reward")) {
      const std::optional<std::int64_t> prize = ReadPrize(screen);
      Note("digs: " + std::to_string(blocks + 1) + " blocks, the box: +" +
           (prize ? std::to_string(*prize) : "?") + " golden feathers");
      ++result_.gamesPlayed["dig, to the box"];
      Tap(box->point);
      Wait(0.5);
      return;
    }
    if (const Screen::Spot* back = FindButton(screen, "Basic_GameExit")) {
      Note("digs: " + std::to_string(blocks) + " blocks before the time ran out");
      Tap(back->point);
      Wait(0.5);
      return;
    }
    Wait(0.2);  // The last block fades, and the box opens.
  }
  Note("the treasure dig never ended");
  ClosePanels();
}

}  // namespace featherfield
