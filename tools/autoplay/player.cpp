#include "autoplay/player.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <span>
#include <string_view>
#include <utility>

#include "autoplay/reading.h"

namespace featherfield {
namespace {

constexpr double kGlance = 1.0;
constexpr double kReportEvery = 600;
constexpr double kShopEvery = 20;  // Game seconds between visits to the upgrades.
constexpr int kFinalDove = 60;
constexpr double kMergeGameEvery = 1800;   // Game seconds between merge games the player plays.
constexpr double kMergeGameLongest = 180;  // A round lasts 40 s; this is far beyond it.
constexpr int kFieldTop = 61;              // The most doves a field can hold.
constexpr int kLastNightDove = 140;
// Game seconds on each field before switching to the other, once the night field is open.
constexpr double kDayStay = 90;
constexpr double kNightStay = 30;
// Food should hatch at least this many levels, or the field fills with the few lowest.
constexpr std::int64_t kHatchSpread = 6;
// Diamonds kept for the creatures before any is spent on food.
constexpr std::int64_t kRefillReserve = 150;
// The share of the feathers that a dove from the shop may cost.
constexpr double kDoveShare = 0.25;
// Burning: diamonds a round, rounds bought at once, and diamonds it leaves for the creatures.
constexpr std::int64_t kBurningPrice = 10;
constexpr double kStrandedAfter = 300;  // Game seconds alone before a dove counts as stranded.
constexpr std::int64_t kBurningRounds = 4;
constexpr std::int64_t kBurningReserve =
    300;  // Game seconds between notes on how the play stands.  // Game
          // seconds between looks while the field is busy.

// Buttons that only close something or take a gift, tapped whenever they show.
constexpr std::array kTakeAndClose = {
    "FirstFreeDIA",
    "Panel_MoveOnOff_YBtn",
    "Panel_AutoLastDoveToGold_YBtn",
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

    "TipEnd",
    "Basic_Click",
    "AttendanceCheck_Off",
    "RewardTextOff",
    "EggBtn",
};

constexpr std::array kFieldUpgrades = {
    Upgrade{"Bigger flock", "DoveMaxCount", false, 1.0},
    Upgrade{"Better food", "FoodUpgrade", false, 1.0},
    Upgrade{"Quicker pecks", "EatSpeed", false, 0.3},
    Upgrade{"Faster food", "FoodCreateTime", false, 0.3},
    Upgrade{"Larger pantry", "FoodMaxCount", false, 0.2},
    Upgrade{"Automatic feeder", "FoodAuto", true, 1.0},
    Upgrade{"Better food 2", "FoodUpgrade2", true, 1.0},
};

constexpr std::array kCreatures = {
    Upgrade{"Cupid's Arrow", "Cupid", true, 1.0},
    Upgrade{"Diamond Chest", "Mimic", true, 1.0},
    Upgrade{"DJ Beaver", "Beaver", true, 0.6},
    Upgrade{"Hamster Magic", "Magic", true, 0.6},
};

// The night field's rows, bought with silver feathers, and its creatures, hired with diamonds.
constexpr std::array kNightUpgrades = {
    Upgrade{"Bigger flock", "Season2Item_DoveMaxCount", false, 1.0},
    Upgrade{"Finer doves", "Season2Item_DoveBuyLevel", false, 1.0},
    Upgrade{"More silver", "Season2Item_MoreFeather", false, 0.5},
    Upgrade{"Quicker pecks", "Season2Item_DoveTime", false, 0.5},
    Upgrade{"More mutants", "Season2Item_Mutant", false, 0.3},
};

constexpr std::array kNightCreatures = {
    Upgrade{"Nest bird", "Season2Vulture_Buy", true, 1.0},
    Upgrade{"Owl", "Season2Owl_Buy", true, 0.5},
    Upgrade{"Larva", "Season2Larva_Buy", true, 0.5},
};

std::vector<std::string_view> Labels(std::span<const Upgrade> upgrades) {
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
  SitDown();
  while (true) {
    if (result_.foundAt.contains(options_.goal)) break;
    const double allowed = highest_ >= kFinalDove ? options_.nightJamSeconds : options_.jamSeconds;
    if (played_ - lastFind_ > allowed) {
      result_.jam = "no new dove for " + std::to_string(static_cast<int>(allowed / 60)) +
                    " minutes after dove " + std::to_string(highest_);
      break;
    }
    if (played_ > options_.limitSeconds) {
      result_.jam = "out of time at dove " + std::to_string(highest_);
      break;
    }
    if (!driver_.IsRunning() || played_ - sittingStart_ > options_.sittingSeconds) {
      if (driver_.IsRunning()) driver_.Quit();
      SitDown();
    }
    Act();
  }
  result_.seconds = played_;
  if (driver_.IsRunning()) driver_.Quit();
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
    // A field that always has a pair to merge must not keep the player from the shops.
    if (night) {
      NightChores();
    } else {
      Chores();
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
  if (played_ - fieldSince_ > kDayStay && TapButton(screen, "Basic_ActiveField_WithAnimation:_2")) {
    fieldSince_ = played_;
    Wait(1.5);
    return;
  }
  Wait(kGlance);
}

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
    BuyFrom(kNightUpgrades, false);
  }
  if (TapButton(Look(), "Panel_Change:1")) {
    Wait(0.3);
    BuyFrom(kNightCreatures, true);
  }
  if (TapButton(Look(), "Panel_Change:3")) {
    Wait(0.3);
    if (TapButton(Look(), "LastDoveToGold")) Wait(0.3);
  }
  ClosePanels();
}

void AttentivePlayer::BuyFrom(std::span<const Upgrade> rows, bool diamonds) {
  for (int bought = 0; bought < 20; ++bought) {
    const Screen screen = Look();
    const std::optional<Counters> counters = ReadCounters(screen);
    if (!counters) return;
    const double purse = static_cast<double>(diamonds ? counters->diamonds : counters->feathers);
    const Upgrade* best = nullptr;
    std::int64_t bestPrice = 0;
    for (const Offer& offer : ReadOffers(screen, Labels(rows))) {
      for (const Upgrade& row : rows) {
        if (row.label != offer.label || !FindButton(screen, row.action)) continue;
        if (static_cast<double>(offer.price) > purse * row.share) continue;
        if (!best || offer.price < bestPrice) {
          best = &row;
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
  std::erase_if(loneSince_, [&byLevel](const auto& lone) {
    const auto same = byLevel.find(lone.first);
    return same == byLevel.end() || same->second.size() != 1;
  });
  for (const auto& [level, points] : byLevel) {
    if (points.size() == 1) loneSince_.try_emplace(level, played_);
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
  const bool asked = result_.flockAsked && !result_.flockBought;
  if (due("shop", asked ? kGlance : kShopEvery)) Shop();
  if (due("quests", 60))
    ClaimPanel("QuestActivePanel", {"OnRewardButtonClick", "SpecialRewardBtnClick"});
  if (due("trophies", 90)) ClaimPanel("TrophyActivePanel", {"All_Btn"});
  if (due("diamonds", 120)) ClaimPanel("DiaMarketActivePanel", {"OnFreeDiaBtnClick"});
  if (due("book", 120)) ClaimBook();
  if (due("doves", 30)) ShopDoves();
  if (due("burning", 30)) Burn();
  // The guide asks for a merge game, and so does a repeat quest now and then.
  if (due("merge game", kMergeGameEvery) || Sees(Look(), "Play the merge game")) PlayMergeGame();
}

void AttentivePlayer::PlayMergeGame() {
  if (!TapButton(Look(), "ContentsActivePanel")) return;
  Wait(0.5);
  for (const char* step : {"ContentsSeason1_Active:1", "MiniGamePopupOpen"}) {
    if (!TapButton(Look(), step)) return ClosePanels();
    Wait(1);
  }
  Note("plays the merge game");
  const double began = played_;
  while (played_ - began < kMergeGameLongest) {
    const Screen screen = Look();
    if (screen.scene == "GameScene" && FindButton(screen, "ItemActivePanel")) return;
    if (screen.scene == "MiniGameScene" && Merge(screen)) continue;
    // Start, call doves while there is room, then take the result and go back.
    bool tapped = false;
    for (const char* action :
         {"GameStart", "ObjOneCreateTouch", "ResultBtn", "ResultBtnFail", "Basic_GameExit_Reward",
          "Basic_GameExit", "MainSceneMove", "OnStartButtonClick"}) {
      if (std::string_view(action) == "ObjOneCreateTouch") {
        const std::optional<Counters> counters = ReadCounters(screen);
        if (counters && counters->flock.have >= counters->flock.of) continue;
      }
      if (TapButton(screen, action)) {
        tapped = true;
        break;
      }
    }
    if (!tapped && TakeWhatIsOffered(screen)) continue;
    Wait(tapped ? 0.3 : 1);
  }
  Note("the merge game never ended");
}

void AttentivePlayer::Burn() {
  const Screen field = Look();
  const std::optional<Counters> counters = ReadCounters(field);
  if (!counters) return;
  // The tutorial's first round is free; after it, burning is worth what the creatures leave over.
  const bool tutorial = Sees(field, "Tap the flame");
  const std::int64_t spare = counters->diamonds - kBurningReserve;
  if (!tutorial && (spare < kBurningPrice || counters->flock.of - counters->flock.have < 8)) return;
  if (!TapButton(field, "BurningAcativePanel")) return;
  Wait(0.5);
  const std::int64_t rounds =
      tutorial ? 1 : std::min<std::int64_t>(spare / kBurningPrice, kBurningRounds);
  for (std::int64_t round = 0; round < rounds; ++round) {
    if (!TapButton(Look(), "Burning_OnButtonUp")) break;
    Wait(0.2);
  }
  if (rounds > 0) Note("burns " + std::to_string(rounds) + " rounds");
  ClosePanels();
}

void AttentivePlayer::ClaimBook() {
  if (!TapButton(Look(), "DogamActivePanel")) return;
  Wait(0.5);
  for (const char* tab : {"PanelChange:0", "PanelChange:1"}) {
    if (!TapButton(Look(), tab)) continue;
    Wait(0.3);
    std::vector<Screen::Label> before;
    for (int page = 0; page < 40; ++page) {
      // A claim on an entry that owes nothing does nothing, so each is tried.
      std::vector<Vec2> claims;
      for (const Screen::Spot* claim : FindButtons(Look(), "Basic_ClaimReward")) {
        claims.push_back(claim->point);
      }
      for (const Vec2 claim : claims) {
        Tap(claim);
        Wait(0.1);
        TakeWhatIsOffered(Look());
      }
      const Screen screen = Look();
      const Screen::Spot* entry = FindButton(screen, "Basic_OnClick");
      if (!entry) break;
      driver_.Wheel(entry->point, 3);
      Wait(0.2);
      const Screen after = Look();
      bool same = after.texts.size() == screen.texts.size();
      for (std::size_t i = 0; same && i < after.texts.size(); ++i) {
        same = after.texts[i].text == screen.texts[i].text;
      }
      if (same) break;
    }
  }
  ClosePanels();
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
  ShopCreatures();
  ExchangeFinalDoves();
  ClosePanels();
}

void AttentivePlayer::ExchangeFinalDoves() {
  if (!TapButton(Look(), "Panel_Change:3")) return;
  Wait(0.3);
  for (int traded = 0; traded < kFieldTop; ++traded) {
    const Screen screen = Look();
    // "Trade one final dove for golden feathers.\nOn your field : 3"
    std::optional<std::int64_t> onField;
    for (const Screen::Label& label : screen.texts) {
      const std::size_t at = label.text.find("On your field : ");
      if (at != std::string::npos) onField = ReadCount(label.text.substr(at + 16));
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
    if (const Screen::Spot* row = FindButton(Look(), "Panel_Change:0")) {
      driver_.Wheel(row->point + Vec2{0, 300}, steps);
      Wait(0.3);
    }
    BuyUpgrades();
  }
}

void AttentivePlayer::BuyUpgrades() {
  for (int bought = 0; bought < 20; ++bought) {
    const Screen screen = Look();
    const std::optional<Counters> counters = ReadCounters(screen);
    if (!counters) return;
    const Upgrade* best = nullptr;
    std::int64_t bestPrice = 0;
    for (const Offer& offer : ReadOffers(screen, Labels(kFieldUpgrades))) {
      for (const Upgrade& upgrade : kFieldUpgrades) {
        if (upgrade.label != offer.label || !FindButton(screen, upgrade.action)) continue;
        const double purse =
            static_cast<double>(upgrade.diamonds ? counters->diamonds : counters->feathers);
        if (static_cast<double>(offer.price) > purse * upgrade.share) continue;
        if (upgrade.action == "FoodUpgrade2" && !NarrowsWell(screen)) continue;
        if (!best || offer.price < bestPrice) {
          best = &upgrade;
          bestPrice = offer.price;
        }
      }
    }
    if (!best) {
      RefillIfWorthIt(screen, *counters);
      return;
    }
    Note("buys " + std::string(best->label) + " for " + std::to_string(bestPrice));
    if (best->action == "DoveMaxCount" && result_.flockAsked && !result_.flockBought) {
      result_.flockBought = played_;
    }
    TapButton(screen, best->action);
    Wait(0.3);
    TakeWhatIsOffered(Look());
  }
}

bool AttentivePlayer::NarrowsWell(const Screen& screen) const {
  // "Better food 2\n1 -> 2 ~17 (dove levels)": food would then hatch doves 2 to 17.
  for (const Screen::Label& label : screen.texts) {
    if (!label.text.starts_with("Better food 2\n")) continue;
    const std::size_t arrow = label.text.find("-> ");
    const std::size_t tilde = label.text.find('~');
    if (arrow == std::string::npos || tilde == std::string::npos || tilde < arrow) return false;
    const std::optional<std::int64_t> lowest =
        ReadCount(label.text.substr(arrow + 3, tilde - arrow - 3));
    std::size_t end = tilde + 1;
    while (end < label.text.size() && std::isdigit(static_cast<unsigned char>(label.text[end])))
      ++end;
    const std::optional<std::int64_t> highest =
        ReadCount(label.text.substr(tilde + 1, end - tilde - 1));
    return lowest && highest && *highest - *lowest >= kHatchSpread;
  }
  return false;
}

void AttentivePlayer::RefillIfWorthIt(const Screen& screen, const Counters& counters) {
  const std::optional<Fraction> stock = ReadFoodStock(screen);
  if (!stock || counters.diamonds < kRefillReserve || stock->have > 1) return;
  if (counters.flock.of - counters.flock.have < stock->of) return;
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

void AttentivePlayer::ShopGolden() {}
void AttentivePlayer::ShopDoves() {
  // A dove that has stood alone for long will never get a twin from food: buy it one.
  std::optional<int> stranded;
  for (const auto& [level, since] : loneSince_) {
    if (played_ - since > kStrandedAfter) {
      stranded = level;
      break;
    }
  }
  if (!TapButton(Look(), "DovebuyActivePanel")) return;
  Wait(0.5);
  if (stranded) {
    const std::string twin = "DoveCreate:" + std::to_string(*stranded);
    for (int page = 0; page < 30; ++page) {
      const Screen screen = Look();
      if (const Screen::Spot* row = FindButton(screen, twin)) {
        Note("buys a twin for dove " + std::to_string(*stranded));
        Tap(row->point);
        Wait(0.3);
        loneSince_.erase(*stranded);
        break;
      }
      const Screen::Spot* first = FindButton(screen, "DoveCreate");
      if (!first) break;
      driver_.Wheel(first->point, 2);
      Wait(0.2);
    }
  }
  // The finest dove on sale is the most feathers turned into flock; the list ends with it.
  if (const Screen::Spot* row = FindButton(Look(), "DoveCreate")) {
    driver_.Wheel(row->point, 100);
    Wait(0.3);
  }
  for (int bought = 0; bought < 8; ++bought) {
    const Screen screen = Look();
    const std::optional<Counters> counters = ReadCounters(screen);
    const std::vector<const Screen::Spot*> rows = FindButtons(screen, "DoveCreate:");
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
