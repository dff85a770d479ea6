#include <array>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay/habits.h"
#include "autoplay/player.h"
#include "autoplay/reading.h"

// The guide box on the field asks for one thing at a time. Most of them the ordinary play does by
// itself: doves, upgrades, mutants. The rest the player does when it reads them.
namespace featherfield {
namespace {

using namespace habits;

constexpr std::string_view kBuyDoves = "Buy in the dove shop:\n";
constexpr std::string_view kClearStages = "Clear challenge stages:\n";
constexpr std::string_view kMergeGame = "Play the merge game.";
constexpr std::string_view kBurnOnce = "Buy a round of burning.";
constexpr std::string_view kOpen = "Open the ";  // The book, the quests or the trophies.

// How each of the guide's goals begins, which tells its text from the field's others.
constexpr std::array kGoals = {std::string_view("Find this dove:\n"),
                               kBuyDoves,
                               std::string_view("Level up "),
                               std::string_view("Find mutants by merging\n"),
                               kOpen,
                               kMergeGame,
                               kBurnOnce,
                               kClearStages};

std::optional<std::string> ReadGoal(const Screen& screen) {
  for (const Screen::Label& label : screen.texts) {
    for (const std::string_view goal : kGoals) {
      if (label.text.starts_with(goal)) return label.text;
    }
  }
  return std::nullopt;
}

// The goal without the progress towards it, on one line: "Level up Better food: 29".
std::string GoalOf(std::string text) {
  constexpr std::string_view kOf = " / ";
  if (const std::size_t slash = text.find(kOf); slash != std::string::npos) {
    std::size_t from = slash;
    while (from > 0 && std::isdigit(static_cast<unsigned char>(text[from - 1]))) --from;
    text.erase(from, slash + kOf.size() - from);
  }
  for (char& c : text) c = c == '\n' ? ' ' : c;
  return text;
}

}  // namespace

void AttentivePlayer::FollowGuide(const Screen& screen) {
  const std::optional<std::string> goal = ReadGoal(screen);
  if (!goal) return;
  if (GoalOf(*goal) != guideGoal_) {
    guideGoal_ = GoalOf(*goal);
    Note("the guide asks: " + guideGoal_);
  }
  if (goal->starts_with(kBuyDoves))
    return BuyForGuide(std::string_view(*goal).substr(kBuyDoves.size()));
  if (goal->starts_with(kClearStages)) return PlayChallenge();
  if (*goal == kMergeGame) return PlayMergeGame();
  if (*goal == kBurnOnce) return BurnForGuide();
  if (goal->starts_with(kOpen) && TapButton(screen, "GuideQuest_UIMoveBtnClick")) {
    // The box opens the panel it means; the goal is met while it stays open.
    Wait(1);
    ClosePanels();
  }
}

void AttentivePlayer::BuyForGuide(std::string_view goal) {
  // "Farmer (0 / 2)": the dove's name and how many of it have been bought of those asked for.
  const std::size_t open = goal.rfind(" (");
  if (open == std::string_view::npos || !goal.ends_with(")")) return;
  const std::string name(goal.substr(0, open));
  const std::optional<Fraction> bought =
      ReadFraction(goal.substr(open + 2, goal.size() - open - 3));
  if (!bought || !TapButton(Look(), "GuideQuest_UIMoveBtnClick")) return;
  Wait(0.5);
  const Screen list = Look();
  if (const Screen::Spot* row = FindButton(list, "DoveCreate")) {
    driver_.Wheel(row->point, -100);
    Wait(0.3);
  }
  // Each row reads "Lv.11", then "Farmer for sale", then its price in feathers.
  std::int64_t wanted = bought->of - bought->have;
  for (int page = 0; page < 30 && wanted > 0; ++page) {
    const Screen screen = Look();
    const std::vector<Screen::Label>& texts = screen.texts;
    std::optional<std::int64_t> level;
    std::optional<std::int64_t> price;
    for (std::size_t i = 1; i + 1 < texts.size(); ++i) {
      if (!texts[i].text.starts_with(name + " for sale") || !texts[i - 1].text.starts_with("Lv."))
        continue;
      level = ReadCount(std::string_view(texts[i - 1].text).substr(3));
      price = ReadCount(texts[i + 1].text);
    }
    const std::optional<Counters> counters = ReadCounters(screen);
    if (level && price && counters) {
      const Screen::Spot* buy = FindButton(screen, "DoveCreate:" + std::to_string(*level));
      if (!buy || *price > counters->feathers || counters->flock.have >= counters->flock.of) break;
      Note("buys dove " + std::to_string(*level) + " for " + std::to_string(*price) +
           ", as the guide asks");
      Tap(buy->point);
      Wait(0.3);
      --wanted;
      continue;
    }
    const Screen::Spot* row = FindButton(screen, "DoveCreate");
    if (!row) break;
    driver_.Wheel(row->point, 2);
    Wait(0.2);
  }
  ClosePanels();
}

void AttentivePlayer::BurnForGuide() {
  // One round, whatever the diamonds kept for the creatures: the guide pays it back.
  const std::optional<Counters> counters = ReadCounters(Look());
  if (!counters || counters->diamonds < kBurningPrice) return;
  if (!TapButton(Look(), "GuideQuest_UIMoveBtnClick")) return;
  Wait(0.5);
  if (TapButton(Look(), "Burning_OnButtonUp")) {
    Note("burns a round, as the guide asks");
    Wait(0.3);
  }
  ClosePanels();
}

}  // namespace featherfield
