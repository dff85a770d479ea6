#include "autoplay/player.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "autoplay/reading.h"

namespace featherfield {
namespace {

constexpr double kGlance = 1.0;  // Game seconds between looks while the field is busy.

// Buttons that only close something or take a gift, tapped whenever they show.
constexpr std::array kTakeAndClose = {
    "FirstFreeDIA",
    "DogamPanelActive",
    "GuideQuest_CompleteBtnClick",
    "RewardPopUpOff",
    "OnAlertPopUpCloseBtnClick",
    "StartPopupOff",
    "AbilityPanelActiveFalse",
    "ReviewPanelActiveFalse",
    "FaceBookPanelActiveFalse",
    "GlimmorPanelActiveFalse",
    "MutantSummaryDisAcativePanel",
    "DismissSaveNotice",
    "Basic_ClaimReward",
    "TipEnd",
    "Basic_Click",
    "AttendanceCheck_Off",
    "RewardTextOff",
    "EggBtn",
};

struct Upgrade {
  std::string_view label;
  std::string_view action;
  bool diamonds;
  // The share of what the player holds that it is worth at once.
  double share;
};

constexpr std::array kFieldUpgrades = {
    Upgrade{"Bigger flock", "DoveMaxCount", false, 1.0},
    Upgrade{"Better food", "FoodUpgrade", false, 1.0},
    Upgrade{"Quicker pecks", "EatSpeed", false, 0.3},
    Upgrade{"Faster food", "FoodCreateTime", false, 0.3},
    Upgrade{"Larger pantry", "FoodMaxCount", false, 0.2},
    Upgrade{"Automatic feeder", "FoodAuto", true, 1.0},
};

constexpr std::array kHelpers = {
    Upgrade{"Cupid's Arrow", "Cupid", true, 1.0},
    Upgrade{"Diamond Chest", "Mimic", true, 1.0},
    Upgrade{"DJ Beaver", "Beaver", true, 0.6},
    Upgrade{"Hamster Magic", "Magic", true, 0.6},
};

template <std::size_t N>
std::vector<std::string_view> Labels(const std::array<Upgrade, N>& upgrades) {
  std::vector<std::string_view> labels;
  for (const Upgrade& upgrade : upgrades) labels.push_back(upgrade.label);
  return labels;
}

}  // namespace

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
  StartSession();
  while (true) {
    if (result_.foundAt.contains(options_.goal)) break;
    if (played_ - lastFind_ > options_.jamSeconds) {
      result_.jam = "no new dove for " +
                    std::to_string(static_cast<int>(options_.jamSeconds / 60)) +
                    " minutes after dove " + std::to_string(highest_);
      break;
    }
    if (played_ > options_.limitSeconds) {
      result_.jam = "out of time at dove " + std::to_string(highest_);
      break;
    }
    if (!driver_.IsRunning() || played_ - sessionStart_ > options_.sessionSeconds) {
      if (driver_.IsRunning()) driver_.Quit();
      StartSession();
    }
    Act();
  }
  result_.seconds = played_;
  if (driver_.IsRunning()) driver_.Quit();
  return result_;
}

void AttentivePlayer::StartSession() {
  driver_.Start();
  sessionStart_ = played_;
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
  if (TakeWhatIsOffered(screen)) return;
  if (!FindButton(screen, "ItemActivePanel")) {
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
  if (Merge(screen)) return;
  Feed(screen);
  for (const Screen::Spot& thing : screen.things) {
    if (thing.name == "EGG") {
      Tap(thing.point);
      break;
    }
  }
  Chores();
  Wait(kGlance);
}

void AttentivePlayer::Notice(const Screen& screen) {
  const auto found = [&](int level) {
    if (level <= 0 || result_.foundAt.contains(level)) return;
    result_.foundAt[level] = played_;
    lastFind_ = played_;
    highest_ = std::max(highest_, level);
    Note("found dove " + std::to_string(level));
  };
  for (const Screen::Spot& thing : screen.things) {
    if (const std::optional<int> level = DoveLevel(thing.name)) found(*level);
  }
  if (!Sees(screen, "New dove!")) return;
  for (const Screen::Label& label : screen.texts) {
    const std::size_t dot = label.text.find(". ");
    if (dot == std::string::npos || dot == 0 || dot > 3) continue;
    if (const std::optional<std::int64_t> level = ReadCount(label.text.substr(0, dot))) {
      found(static_cast<int>(*level));
    }
  }
}

bool AttentivePlayer::TakeWhatIsOffered(const Screen& screen) {
  for (const char* action : kTakeAndClose) {
    if (TapButton(screen, action)) {
      Wait(0.3);
      return true;
    }
  }
  return false;
}

bool AttentivePlayer::Merge(const Screen& screen) {
  std::map<int, std::vector<Vec2>> byLevel;
  for (const Screen::Spot& thing : screen.things) {
    if (const std::optional<int> level = DoveLevel(thing.name))
      byLevel[*level].push_back(thing.point);
  }
  // The lowest pair first: it frees a place soonest and feeds the next level up.
  for (const auto& [level, points] : byLevel) {
    if (points.size() < 2 || level == 60) continue;
    driver_.Drag(points[0], points[1]);
    played_ += 8.0 / Driver::kFramesPerSecond;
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
  if (stock) throws = std::min(throws, std::max<std::int64_t>(stock->have, 1));
  for (std::int64_t i = 0; i < throws; ++i) Tap(bag->point);
}

void AttentivePlayer::Chores() {
  const auto due = [this](const std::string& chore, double every) {
    auto [at, fresh] = due_.try_emplace(chore, played_ + every);
    if (fresh || played_ < at->second) return false;
    at->second = played_ + every;
    return true;
  };
  if (due("shop", 20)) Shop();
  if (due("quests", 60))
    ClaimPanel("QuestActivePanel", {"OnRewardButtonClick", "SpecialRewardBtnClick"});
  if (due("trophies", 90)) ClaimPanel("TrophyActivePanel", {"All_Btn"});
  if (due("diamonds", 120)) ClaimPanel("DiaMarketActivePanel", {"OnFreeDiaBtnClick"});
}

void AttentivePlayer::ClaimPanel(std::string_view opener,
                                 const std::vector<std::string_view>& claims) {
  if (!TapButton(Look(), opener)) return;
  Wait(0.5);
  for (int tries = 0; tries < 10; ++tries) {
    const Screen screen = Look();
    bool took = false;
    for (const std::string_view claim : claims) {
      if (TapButton(screen, claim)) {
        took = true;
        Wait(0.5);
        break;
      }
    }
    if (!took && !TakeWhatIsOffered(screen)) break;
  }
  ClosePanels();
}

void AttentivePlayer::ClosePanels() {
  for (int tries = 0; tries < 5; ++tries) {
    const Screen screen = Look();
    if (FindButton(screen, "Food_ButtonUp") && !FindButton(screen, "Panel_BackArrowBtn")) return;
    if (!TapButton(screen, "Panel_BackArrowBtn")) driver_.Back();
    Wait(0.3);
  }
}

void AttentivePlayer::Shop() {
  if (!TapButton(Look(), "ItemActivePanel")) return;
  Wait(0.5);
  ShopField();
  ShopHelpers();
  ClosePanels();
}

void AttentivePlayer::ShopField() {
  if (!TapButton(Look(), "Panel_Change:0")) return;
  Wait(0.3);
  for (int bought = 0; bought < 20; ++bought) {
    const Screen screen = Look();
    const std::optional<Counters> counters = ReadCounters(screen);
    if (!counters) return;
    const std::vector<Offer> offers = ReadOffers(screen, Labels(kFieldUpgrades));
    const Upgrade* best = nullptr;
    std::int64_t bestPrice = 0;
    for (const Offer& offer : offers) {
      for (const Upgrade& upgrade : kFieldUpgrades) {
        if (upgrade.label != offer.label) continue;
        const double purse =
            static_cast<double>(upgrade.diamonds ? counters->diamonds : counters->feathers);
        if (static_cast<double>(offer.price) > purse * upgrade.share) continue;
        if (!FindButton(screen, upgrade.action)) continue;
        if (!best || offer.price < bestPrice) {
          best = &upgrade;
          bestPrice = offer.price;
        }
      }
    }
    if (!best) return;
    Note("buys " + std::string(best->label) + " for " + std::to_string(bestPrice));
    TapButton(screen, best->action);
    Wait(0.3);
    TakeWhatIsOffered(Look());
  }
}

void AttentivePlayer::ShopHelpers() {
  if (!TapButton(Look(), "Panel_Change:1")) return;
  Wait(0.3);
  for (int bought = 0; bought < 10; ++bought) {
    const Screen screen = Look();
    const std::optional<Counters> counters = ReadCounters(screen);
    if (!counters) return;
    const std::vector<Offer> offers = ReadOffers(screen, Labels(kHelpers));
    const Upgrade* pick = nullptr;
    for (const Offer& offer : offers) {
      for (const Upgrade& helper : kHelpers) {
        if (helper.label != offer.label || !FindButton(screen, helper.action)) continue;
        if (static_cast<double>(offer.price) <=
            static_cast<double>(counters->diamonds) * helper.share) {
          pick = &helper;
          Note("hires " + std::string(helper.label) + " for " + std::to_string(offer.price));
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

void AttentivePlayer::ShopGolden() {}
void AttentivePlayer::ShopDoves() {}

}  // namespace featherfield
