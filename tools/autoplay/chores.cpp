/*
 * Runs the errands that fall between the player's ordinary moves, each on its own clock in game
 * time. One dispatcher asks every clock in a fixed order, and an errand that is due opens its
 * panel from the field, taps what it finds and closes the panel again. The errands share the
 * `played_` clock and the `due_` table, and each looks at the screen afresh because the one before
 * may have changed it. The guide can also start the merge game, outside its clock here.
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

// What the player does now and then: claims, burning, the games, the guide's goals.
namespace featherfield {

using namespace habits;

void AttentivePlayer::Chores() {
  // The first call for a chore only starts its clock, so nothing runs before one full interval has
  // passed. Later times count from the run itself, so a chore held up for long runs once and not
  // several times to catch up.
  const auto due = [this](const std::string& chore, double every) {
    auto [at, fresh] = due_.try_emplace(chore, played_ + every);
    if (fresh || played_ < at->second) return false;
    at->second = played_ + every;
    return true;
  };
  // While the first capacity upgrade is asked for but not bought, the shop is visited every second
  // instead of every 20. A time already stored stands: asked at 101 with the next visit set for
  // 120, the quick visits begin after 120.
  const bool asked = result_.flockAsked && !result_.flockBought;
  if (due("shop", asked ? kGlance : kShopEvery)) Shop();
  if (due("quests", 60))
    ClaimPanel("QuestActivePanel", {"OnRewardButtonClick", "SpecialRewardBtnClick"});
  if (due("trophies", 90)) ClaimPanel("TrophyActivePanel", {"All_Btn"});
  if (due("diamonds", 120)) ClaimPanel("DiaMarketActivePanel", {"OnFreeDiaBtnClick"});
  if (due("book", 120)) ClaimBook();
  if (due("doves", 30)) ShopDoves();
  if (due("burning", 30)) Burn();
  if (due("merge game", kMergeGameEvery)) PlayMergeGame();
  if (due("challenge", kChallengeEvery)) PlayChallenge();
  if (due("guide", kGuideEvery)) FollowGuide(Look());
}

void AttentivePlayer::PlayMergeGame() {
  if (!TapButton(Look(), "ContentsActivePanel")) return;
  Wait(0.5);
  for (const char* step : {"ContentsSeason1_Active:1", "MiniGamePopupOpen"}) {
    if (!TapButton(Look(), step)) return ClosePanels();
    Wait(1);
  }
  Note("plays the merge game");
  ++result_.gamesPlayed["merge game"];
  const double began = played_;
  // The normal way out is the return below, once the field's own button shows again; this limit
  // only stops a round that gets stuck.
  while (played_ - began < kMergeGameLongest) {
    const Screen screen = Look();
    if (screen.scene == "GameScene" && FindButton(screen, "ItemActivePanel")) return;
    if (screen.scene == "MiniGameScene" && Merge(screen)) continue;
    // Start, call doves while there is room, then take the result and go back.
    bool tapped = false;
    // The first button found wins, so the order matters. With a full flock the call for doves is
    // passed over, which lets the search reach the result and exit buttons.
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
  // Paid rounds need 8 free places in the flock and the price on top of the reserve. With 325
  // diamonds, 25 are spare, which buys 2 rounds; with 400 the cap holds it at 4.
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
      const Screen entries = Look();
      for (const Screen::Spot* claim : FindButtons(entries, "Basic_ClaimReward")) {
        claims.push_back(claim->point);
      }
      for (const Vec2 claim : claims) {
        Tap(claim);
        Wait(0.1);
        TakeWhatIsOffered(Look());
      }
      // Looked at again after the claims, so that the comparison below sees only what the wheel
      // changed. Texts that stay the same mean the end of the list.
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
  // One tap for each look, since a claim can change the panel. Claims listed first are taken
  // first, and a popup dismissed counts as progress, so the loop goes on behind it.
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
    // The day field has its food bag, the night field its call for doves.
    const bool field =
        FindButton(screen, "Food_ButtonUp") || FindButton(screen, "Food_Season2FoodThrow");
    // A field button alone is not enough: a back arrow beside it means that a panel is still open.
    // After five tries it returns anyway, so callers cannot count on the field being clear.
    if (field && !FindButton(screen, "Panel_BackArrowBtn")) return;
    if (!TapButton(screen, "Panel_BackArrowBtn")) driver_.Back();
    Wait(0.3);
  }
}

}  // namespace featherfield
