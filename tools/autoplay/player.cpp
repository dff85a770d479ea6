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

// The player's loop: looking, noticing new doves, merging and feeding.
namespace featherfield {

using namespace habits;

AttentivePlayer::AttentivePlayer(Driver& driver, AutoplayOptions options)
    : driver_(driver), options_(std::move(options)) {}

void AttentivePlayer::Note(const std::string& line) {
  if (options_.note) options_.note(line);
}

void AttentivePlayer::Wait(double seconds) {
  driver_.Wait(seconds);
  played_ += seconds;
}

Screen AttentivePlayer::Look() { return driver_.Look(); }

void AttentivePlayer::Tap(Vec2 point) {
  driver_.Tap(point);
  played_ += 2.0 / Driver::kFramesPerSecond;
}

bool AttentivePlayer::TapButton(const Screen& screen, std::string_view action) {
  const Screen::Spot* button = FindButton(screen, action);
  if (!button) return false;
  Tap(button->point);
  return true;
}

AutoplayResult AttentivePlayer::Play() {
  SitDown();
  while (true) {
    if (result_.foundAt.contains(options_.goal)) break;
    const double allowed = highest_ >= kFinalDove ? kNightJamSeconds : kJamSeconds;
    if (played_ - lastFind_ > allowed) {
      result_.jam = "no new dove for " + std::to_string(static_cast<int>(allowed / 60)) +
                    " minutes after dove " + std::to_string(highest_);
      break;
    }
    if (played_ > options_.limitSeconds) {
      result_.jam = "out of time at dove " + std::to_string(highest_);
      break;
    }
    if (!driver_.IsRunning() || played_ - sittingStart_ > kSitting) {
      if (driver_.IsRunning()) driver_.Quit();
      SitDown();
    }
    Act();
  }
  result_.seconds = played_;
  if (driver_.IsRunning()) {
    // The last dove is greeted by a popup over the field.
    for (int tries = 0; tries < 5 && TakeWhatIsOffered(Look()); ++tries) {
    }
    const Screen last = Look();
    if (FindButton(last, "Basic_ActiveField_WithAnimation:_1")) {
      result_.nightPurse = ReadCounters(last);
      if (const std::optional<Fraction> gold = ReadGolden(last)) result_.goldenLeft = gold->have;
    }
    driver_.Quit();
  }
  return result_;
}

void AttentivePlayer::SitDown() {
  driver_.Start();
  sittingStart_ = played_;
  for (int second = 0; second < 60; ++second) {
    const Screen screen = Look();
    if (screen.scene == "GameScene") return;
    if (!TapButton(screen, "OnStartButtonClick")) Wait(1);
  }
  throw std::runtime_error("the field never opened");
}

void AttentivePlayer::Act() {
  const Screen screen = Look();
  if (screen.scene != "GameScene") {
    if (!TapButton(screen, "OnStartButtonClick") && !TapButton(screen, "Basic_GameExit")) Wait(1);
    return;
  }
  Notice(screen);
  if (!result_.flockAsked && Sees(screen, "buy Bigger flock")) {
    // The tutorial asks for the first capacity upgrade: go and buy it as soon as it is affordable.
    result_.flockAsked = played_;
    due_["shop"] = played_;
  }
  if (TakeWhatIsOffered(screen)) return;
  if (!FindButton(screen, "ItemActivePanel")) {
    // A tutorial that leaves a single button to press wants it pressed.
    if (screen.buttons.size() == 1) {
      Tap(screen.buttons.front().point);
      Wait(0.5);
      return;
    }
    // Something covers the field that no rule here knows: say so once, then step back out.
    std::string buttons;
    for (const Screen::Spot& button : screen.buttons) buttons += button.name + " ";
    if (unknownScreens_.insert(buttons).second) Note("covered: " + buttons);
    driver_.Back();
    Wait(0.5);
    return;
  }
  if (!wanderingOff_ && TapButton(screen, "Panel_MoveOnOff")) {
    // Doves that stand still are easier to drag onto each other.
    wanderingOff_ = true;
    Wait(0.5);
    return;
  }
  if (played_ >= nextReport_) {
    nextReport_ = played_ + kReportEvery;
    Report(screen);
  }
  const bool night = FindButton(screen, "Basic_ActiveField_WithAnimation:_1") != nullptr;
  if (Merge(screen)) {
    // A field that always has a pair to merge must not keep the player from the shops, nor the day
    // field, which food fills again and again, from the night field.
    if (night) {
      NightChores();
    } else {
      Chores();
      GoOverToNight();
    }
    return;
  }
  if (night) {
    PlayNightField(screen);
    return;
  }
  Feed(screen);
  for (const Screen::Spot& thing : screen.things) {
    if (thing.name == "EGG") {
      Tap(thing.point);
      break;
    }
  }
  if (!autoExchange_ && TapButton(screen, "Panel_AutoLastDoveToGold")) {
    // Every final dove then turns into golden feathers by itself, for the night field.
    autoExchange_ = true;
    Wait(0.5);
    return;
  }
  Chores();
  if (!GoOverToNight()) Wait(kGlance);
}

bool AttentivePlayer::GoOverToNight() {
  // After its stay on the day field, or as soon as the clocks of the night field's games have run
  // out.
  const auto games = due_.find("night games");
  const bool gamesDue = games != due_.end() && played_ >= games->second;
  if (highest_ < kFinalDove || (played_ - fieldSince_ <= kDayStay && !gamesDue)) return false;
  if (!TapButton(Look(), "Basic_ActiveField_WithAnimation:_2")) return false;
  fieldSince_ = played_;
  Wait(1.5);
  return true;
}

void AttentivePlayer::Notice(const Screen& screen) {
  const auto found = [&](int level) {
    if (level <= 0 || result_.foundAt.contains(level)) return;
    result_.foundAt[level] = played_;
    lastFind_ = played_;
    highest_ = std::max(highest_, level);
    Note("found dove " + std::to_string(level) + " at minute " +
         std::to_string(static_cast<int>(played_ / 60)));
  };
  for (const Screen::Spot& thing : screen.things) {
    if (const std::optional<int> level = DoveLevel(thing.name)) found(*level);
  }
  // The walk into the second field greets the final dove under a cover that hides the field.
  if (Sees(screen, "You have raised the final dove")) found(kFinalDove);
  if (!Sees(screen, "New dove!")) return;
  for (const Screen::Label& label : screen.texts) {
    const std::size_t dot = label.text.find(". ");
    if (dot == std::string::npos || dot == 0 || dot > 3) continue;
    if (const std::optional<std::int64_t> level = ReadCount(label.text.substr(0, dot))) {
      found(static_cast<int>(*level));
    }
  }
}

void AttentivePlayer::Report(const Screen& screen) {
  std::string line = "at " + std::to_string(static_cast<int>(played_ / 60)) + " min:";
  if (const std::optional<Counters> counters = ReadCounters(screen)) {
    line += " feathers " + std::to_string(counters->feathers) + ", diamonds " +
            std::to_string(counters->diamonds) + ", flock " + std::to_string(counters->flock.have) +
            " / " + std::to_string(counters->flock.of) + ";";
  } else {
    for (const Screen::Label& label : screen.texts) line += " [" + label.text + "]";
  }
  std::map<int, int> byLevel;
  for (const Screen::Spot& thing : screen.things) {
    if (const std::optional<int> level = DoveLevel(thing.name)) ++byLevel[*level];
  }
  for (const auto& [level, count] : byLevel) {
    line += " " + std::to_string(level) + "x" + std::to_string(count);
  }
  Note(line);
}

bool AttentivePlayer::TakeWhatIsOffered(const Screen& screen) {
  for (const char* action : kTakeAndClose) {
    if (TapButton(screen, action)) {
      if (std::string_view(action) == "GuideQuest_CompleteBtnClick") ++result_.guideClaims;
      Wait(0.3);
      return true;
    }
  }
  return false;
}

bool AttentivePlayer::Merge(const Screen& screen) {
  std::map<int, std::vector<Vec2>> byLevel;
  for (const Screen::Spot& thing : screen.things) {
    if (const std::optional<int> level = DoveLevel(thing.name)) {
      byLevel[*level].push_back(thing.point);
    }
  }
  if (screen.scene == "GameScene") {
    // Each field keeps its own levels, so the one out of sight keeps its lone doves' times.
    const bool night = FindButton(screen, "Basic_ActiveField_WithAnimation:_1") != nullptr;
    std::erase_if(loneSince_, [&](const auto& lone) {
      if ((lone.first > kFinalDove) != night) return false;
      const auto same = byLevel.find(lone.first);
      return same == byLevel.end() || same->second.size() != 1;
    });
    for (const auto& [level, points] : byLevel) {
      if (points.size() == 1) loneSince_.try_emplace(level, played_);
    }
  }
  // A drag that merged nothing picked up another dove where they crowd: line them up.
  if (lastMerge_) {
    const auto same = byLevel.find(lastMerge_->level);
    const int now = same == byLevel.end() ? 0 : static_cast<int>(same->second.size());
    failedMerges_ = now >= lastMerge_->count ? failedMerges_ + 1 : 0;
    lastMerge_.reset();
    if (failedMerges_ >= 2 && TapButton(screen, "OnSortBtnClick")) {
      failedMerges_ = 0;
      Wait(1);
      return true;
    }
  }
  // The lowest pair first: it frees a place soonest and feeds the next level up.
  for (const auto& [level, points] : byLevel) {
    if (points.size() < 2 || level == kFinalDove || level == kLastNightDove) continue;
    driver_.Drag(points[0], points[1]);
    played_ += 8.0 / Driver::kFramesPerSecond;
    lastMerge_ = Attempt{level, static_cast<int>(points.size())};
    Wait(0.2);
    return true;
  }
  return false;
}

void AttentivePlayer::Feed(const Screen& screen) {
  const Screen::Spot* bag = FindButton(screen, "Food_ButtonUp");
  const std::optional<Counters> counters = ReadCounters(screen);
  if (!bag || !counters) return;
  const std::optional<Fraction> stock = ReadFoodStock(screen);
  std::int64_t throws = counters->flock.of - counters->flock.have;
  const bool stranded = std::ranges::any_of(loneSince_, [this](const auto& lone) {
    return lone.first < kFinalDove && played_ - lone.second > kStrandedAfter;
  });
  if (stranded) --throws;
  if (stock) throws = std::min(throws, std::max<std::int64_t>(stock->have, 1));
  for (std::int64_t i = 0; i < throws; ++i) Tap(bag->point);
}

}  // namespace featherfield
