/*
 * Plays the whole game as a player would: looks up buttons, things and texts on the screen by name
 * and turns them into taps, drags and turns of the wheel. Steps that need something to appear wait
 * for it in PlayUntil(), frame by frame, and if it never comes they end the test in Abandon() with
 * a description of the screen. The Caller passed along is the place in the test where a failure is
 * then reported.
 */
#include "support/journey.h"

#include <algorithm>
#include <utility>

#include "core/app/scene_index.h"
#include "core/save_keys.h"
#include "core/season.h"
#include "platform/widgets/scroll_list.h"

namespace featherfield {
namespace {

constexpr double kPatience = 2;  // Seconds: longer than any panel takes to open.
constexpr double kLoadingSeconds = 30;

// The buttons that get a player past each popup that opens unasked.
const std::vector<std::string_view> kWaysPastPopups = {
    "AttendanceCheck_Off",    "DogamPanelActive",         "GlimmorPanelActiveFalse",
    "ReviewPanelActiveFalse", "FaceBookPanelActiveFalse", "FirstFreeDIA",
};

std::string Quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

}  // namespace

// A fixed noon keeps every run on the same day of the game.
Journey::Journey() {
  using namespace std::chrono_literals;
  options.dataFolder = folder_.Path();
  options.wallClock = std::chrono::local_days(2025y / std::chrono::May / 14) + 12h;
}

// Built on first use from the options as they stand then, so tests set those first.
Driver& Journey::driver() {
  if (!driver_) driver_.emplace(options);
  return *driver_;
}

void Journey::PrepareReturningPlayer() {
  constexpr int kPastEveryTutorial = 31;
  store().Set(kFirstConnect, -1);
  store().Set(kTutorialStep, kPastEveryTutorial);
  store().Set(kMutantFound(1), true);
  store().Set(kFirstFoodDue, false);
  store().Write("ATTENDANCE_CHECK__IS_AUTO_CHECK", false);
}

void Journey::PrepareDiscoveredUpTo(int doveNumber) {
  for (int number = 1; number <= doveNumber; ++number) store().Set(kDoveFound(number), true);
  // A lower number never lowers the record: 5 after 10 leaves 10.
  store().Set(kHighestDove, std::max(store().Get(kHighestDove), doveNumber));
}

void Journey::PrepareDoves(int doveNumber, int count) {
  PrepareDiscoveredUpTo(doveNumber);
  store().Set(kDovesOnField(doveNumber), count);
}

void Journey::PrepareSeason2Open() {
  PrepareDiscoveredUpTo(MAX_DOVE_COUNT);
  store().Set(kSeason2Open, true);
}

void Journey::Restart() {
  driver().Quit();
  driver().Start();
}

// The old driver goes first, and the next call of driver() builds one on the new folder. Of the
// old device's files only settings.json comes along; the save stays behind.
void Journey::MoveToNewDevice() {
  if (driver().IsRunning()) driver().Quit();
  driver_.reset();
  const std::filesystem::path old = options.dataFolder;
  const TempFolder& next = otherDevices_.emplace_back();
  if (std::filesystem::exists(old / "settings.json")) {
    std::filesystem::copy_file(old / "settings.json", next / "settings.json");
  }
  // Unless the test chose a cloud folder, the first device's folder becomes the cloud and stays so
  // through later moves.
  options.cloudFolder = options.cloudFolder.value_or(old);
  options.dataFolder = next.Path();
}

void Journey::LoadMainScene(Caller caller) {
  if (!driver().IsRunning()) Start();
  WaitUntil([this] { return CanTap("OnStartButtonClick"); }, kLoadingSeconds, caller);
  Tap("OnStartButtonClick", caller);
  WaitUntil([this] { return runtime().SceneIndex() == kMainScene; }, kLoadingSeconds, caller);
}

void Journey::EnterField(Caller caller) {
  LoadMainScene(caller);
  // The check itself dismisses popups, and the frames that takes are not counted against the
  // limit.
  const auto isClear = [this] {
    DismissPopups();
    return CanTap("Food_ButtonUp");
  };
  WaitUntil(isClear, kLoadingSeconds, caller);
}

void Journey::OpenCloudPanel(Caller caller) {
  Tap("SettingActivePanel", caller);
  Tap("CloudActivePanel", caller);
}

void Journey::TapAndConfirm(std::string_view action, Caller caller) {
  Tap(action, caller);
  Tap("OnYesButtonClick", caller);
  Wait(0.5);
}

void Journey::DismissPopups() { DismissPopupsBefore({}); }

// Stops early once the action can be tapped, leaving the remaining popups; an empty action clears
// them all. The limit ends the loop if a popup keeps coming back, without reporting it.
void Journey::DismissPopupsBefore(std::string_view action) {
  constexpr int kMostInARow = 20;
  for (int dismissed = 0; dismissed < kMostInARow; ++dismissed) {
    if (!action.empty() && CanTap(action)) return;
    const auto way = std::ranges::find_if(kWaysPastPopups,
                                          [this](std::string_view past) { return CanTap(past); });
    if (way == kWaysPastPopups.end()) return;
    Tap(*way);
    Wait(0.05);  // One that was waiting for its turn has to grow before it can be found.
  }
}

bool Journey::PlayUntil(const std::function<bool()>& done, double seconds) {
  // The condition is asked before the first frame and once more after the last, so one that
  // already holds costs no time. Waiting also ends when the game has quit.
  for (int frame = 0; !done(); ++frame) {
    if (frame >= seconds * Driver::kFramesPerSecond || !driver().IsRunning()) return false;
    driver().Frame();
  }
  return true;
}

void Journey::WaitUntil(const std::function<bool()>& done, double seconds, Caller caller) {
  if (PlayUntil(done, seconds)) return;
  Abandon("Waited " + testing::PrintToString(seconds) + " s in vain.", caller);
}

std::optional<Vec2> Journey::Find(std::string_view action) {
  const std::vector<Screen::Spot> buttons = ButtonsOnScreen(runtime());
  const auto found = std::ranges::find(buttons, action, &Screen::Spot::name);
  return found == buttons.end() ? std::nullopt : std::optional(found->point);
}

Vec2 Journey::PointOf(std::string_view action, Caller caller) {
  // A button that is sliding in could be gone from under the finger by the release.
  constexpr float kRestingPixels = 2;
  std::optional<Vec2> point;
  // Compares with the look before, so at least one frame passes. A button that keeps moving is
  // still tapped where it was last seen; only one missing from the last look fails.
  const auto atRest = [&] {
    const std::optional<Vec2> before = std::exchange(point, Find(action));
    return before && point && (*point - *before).Length() <= kRestingPixels;
  };
  PlayUntil(atRest, kPatience);
  if (!point) Abandon("Cannot tap " + Quoted(action) + ".", caller);
  return *point;
}

void Journey::Tap(std::string_view action, Caller caller) { driver().Tap(PointOf(action, caller)); }

// Tries the lists from the last to the first: winds each to the top, then goes down by strides
// until the action can be tapped.
void Journey::ScrollTo(std::string_view action, Caller caller) {
  constexpr float kToTheTop = -10000;
  constexpr float kStride = 2;
  PlayUntil([&] { return CanTap(action) || !ListsOnScreen(runtime()).empty(); }, kPatience);
  if (CanTap(action)) return;

  const std::vector<Screen::List> lists = ListsOnScreen(runtime());
  // Not `lists | std::views::reverse`, which clang-tidy 14 cannot parse in libstdc++ 12.
  for (auto it = lists.rbegin(); it != lists.rend(); ++it) {
    const Screen::List& found = *it;
    // Null when the area is of another type; the handle also turns false if the list is destroyed
    // while scrolling.
    const Handle<ScrollList> list = dynamic_cast<ScrollList*>(found.area.get());
    // Looked up for each turn of the wheel, since its panel may still be moving.
    const auto wheel = [&](float steps) {
      for (const auto& [area, point] : ListsOnScreen(runtime())) {
        if (area == found.area) driver().Wheel(point, steps);
      }
    };
    wheel(kToTheTop);
    // An offset that a stride leaves unchanged means the end of the list. Starting at −1 lets the
    // first round look at the top before it scrolls.
    for (float before = -1; list && list->offset() != before; wheel(kStride)) {
      if (CanTap(action)) return;
      before = list->offset();
    }
  }
  if (!PlayUntil([&] { return CanTap(action); }, kPatience)) {
    Abandon("No list holds a usable " + Quoted(action) + ".", caller);
  }
}

std::vector<Vec2> Journey::Things(std::string_view name) {
  std::vector<Vec2> points;
  for (const Screen::Spot& thing : ThingsOnScreen(runtime())) {
    if (thing.name == name) points.push_back(thing.point);
  }
  return points;
}

void Journey::TapThing(std::string_view name, Caller caller) {
  if (!PlayUntil([&] { return !Things(name).empty(); }, kPatience)) {
    Abandon("There is no " + Quoted(name) + " to tap.", caller);
  }
  driver().Tap(Things(name).front());
}

void Journey::DragOnto(std::string_view name, std::string_view otherName, Caller caller) {
  // With equal names the first is dragged onto the second, not onto itself.
  const std::size_t otherIndex = name == otherName ? 1 : 0;
  const auto bothThere = [&] {
    return !Things(name).empty() && Things(otherName).size() > otherIndex;
  };
  if (!PlayUntil(bothThere, kPatience)) {
    Abandon("Cannot drag " + Quoted(name) + " onto " + Quoted(otherName) + ".", caller);
  }

  const Vec2 from = Things(name).front();
  Vec2 to = Things(otherName)[otherIndex];
  driver().Press(from);
  // The target may move while the finger is down, so each of the two moves aims at the thing of
  // its name nearest to the last target.
  for (const float part : {0.5f, 1.0f}) {
    const std::vector<Vec2> others = Things(otherName);
    const auto distance = [to](Vec2 other) { return (other - to).SquaredLength(); };
    if (!others.empty()) to = std::ranges::min(others, {}, distance);
    driver().Move(Lerp(from, to, part));
  }
  driver().Release();
}

// The words must stand within one label. Either result carries what was read, so a failed
// EXPECT_FALSE explains itself too.
testing::AssertionResult Journey::Sees(std::string_view text) {
  std::string seen;
  for (const Screen::Label& label : TextsOnScreen(runtime())) {
    if (label.text.find(text) != std::string::npos) {
      return testing::AssertionSuccess() << "the screen says " << Quoted(label.text);
    }
    seen += " " + Quoted(label.text);
  }
  return testing::AssertionFailure() << "the screen says" << seen;
}

// Reports each text that does not fit and lets the test go on.
void Journey::ExpectAllTextsFit(Caller caller) {
  for (const Screen::Label& label : TextsOnScreen(runtime())) {
    if (label.fits) continue;
    ADD_FAILURE_AT(caller.file, caller.line) << Quoted(label.text) << " does not fit.";
  }
}

std::string Journey::DescribeScreen() {
  if (!driver().IsRunning()) return "The game is not running.";
  const Screen screen = driver().Look();
  std::string description = "scene: " + screen.scene + "\nbuttons:";
  for (const Screen::Spot& button : screen.buttons) description += " " + button.name;
  description += "\nthings:";
  for (const Screen::Spot& thing : screen.things) description += " " + thing.name;
  description += "\ntexts:";
  for (const Screen::Label& label : screen.texts) description += " " + Quoted(label.text);
  return description;
}

// Throws because it has to leave helpers such as PointOf() that owe their caller a value. The
// screen is described first, while the game still stands as it failed.
void Journey::Abandon(const std::string& reason, Caller caller) {
  const std::string message = reason + "\n" + DescribeScreen();
  ADD_FAILURE_AT(caller.file, caller.line) << message;
  // GoogleTest takes this exception as the end of a test whose failure is already reported.
  throw testing::AssertionException(
      {testing::TestPartResult::kFatalFailure, caller.file, caller.line, message.c_str()});
}

}  // namespace featherfield
