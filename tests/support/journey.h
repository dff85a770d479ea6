#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bus/script_bridge.h"
#include "core/hub/prefs.h"
#include "core/save_keys.h"
#include "platform/services/language.h"
#include "playtest/driver.h"
#include "support/temp_folder.h"

namespace featherfield {

// The line of the test that called a helper. Never written out: it is a default argument.
struct Caller {
  explicit Caller(const char* callerFile = __builtin_FILE(), int callerLine = __builtin_LINE())
      : file(callerFile), line(callerLine) {}

  const char* file;
  int line;
};

// Names each case of a table of languages by its language, as in `Languages/Suite.Test/German`.
template <typename Case>
std::string LanguageOf(const testing::TestParamInfo<Case>& info) {
  return std::string(OfferedOrEnglish(static_cast<int>(info.param.language)).name);
}

// Plays the whole game in a data folder of its own. A step that cannot be taken ends the test and
// says what was on screen.
class Journey : public testing::Test {
 protected:
  // The wall clock begins at noon on Wednesday, 14 May 2025.
  Journey();

  // Read when the driver is first used.
  DriverOptions options;

  Driver& driver();
  SaveStore& store() { return driver().store(); }
  Runtime& runtime() { return driver().runtime(); }
  ScriptedRandom& random() { return driver().random(); }
  RecordingAudio& audio() { return driver().audio(); }

  ScriptBridge& bus() { return runtime().Shared<ScriptBridge>(); }
  // Only in the main scene.
  Prefs& hub() { return *runtime().Instance<Prefs>(); }

  // The language the next start speaks, as the player's choice under the cog leaves it.
  void SpeakIn(Language language) { store().Set(kLanguage, static_cast<int>(language)); }

  // Prepared saves, written before the game starts.
  // One whom nothing greets on the field: no tutorial, no first presents, no daily popup.
  void PrepareReturningPlayer();
  // Doves 1 to that one are in the book.
  void PrepareDiscoveredUpTo(int doveNumber);
  // That many stand on their field, and the book goes at least as far.
  void PrepareDoves(int doveNumber, int count = 1);
  // All of season 1 is discovered, and the second field is open.
  void PrepareSeason2Open();

  void Start() { driver().Start(); }
  // Quits and starts again, at the first scene.
  void Restart();
  // Quits, and goes on as another device of the same player's: in an empty data folder with the
  // same settings.json, and with the same embedded cloud.
  void MoveToNewDevice();
  // Starts the game unless it is running, and goes through the start screen.
  void EnterField(Caller caller = Caller());
  // The same, but only as far as the main scene's first, covered, frame.
  void LoadMainScene(Caller caller = Caller());

  // Taps away whatever has opened by itself over the field.
  void DismissPopups();
  // As many as stand in front of the button, which is left to be tapped even if it closes one.
  void DismissPopupsBefore(std::string_view action);
  // From the field: the cog, then its cloud backup page.
  void OpenCloudPanel(Caller caller = Caller());
  // Taps the button and then the yes of its question, and gives the answer a moment.
  void TapAndConfirm(std::string_view action, Caller caller = Caller());

  void Wait(double seconds) { driver().Wait(seconds); }
  void WaitUntil(const std::function<bool()>& done, double seconds = 10, Caller caller = Caller());

  bool CanTap(std::string_view action) { return Find(action).has_value(); }
  // Gives the button a moment to appear and to come to rest. Of several, it takes the first.
  void Tap(std::string_view action, Caller caller = Caller());
  // Where it would be tapped, for holding it down.
  Vec2 PointOf(std::string_view action, Caller caller = Caller());
  // Wheels through the lists on screen until the button can be tapped.
  void ScrollTo(std::string_view action, Caller caller = Caller());
  void Back() { driver().Back(); }

  // Where the things of exactly that name are.
  std::vector<Vec2> Things(std::string_view name);
  void TapThing(std::string_view name, Caller caller = Caller());
  // Drags a thing onto another one, following it if it walks on. The names may be the same.
  void DragOnto(std::string_view name, std::string_view otherName, Caller caller = Caller());
  void DragOnto(Vec2 from, Vec2 to) { driver().Drag(from, to); }

  // Whether a text on screen contains it. Inside EXPECT_TRUE a failure lists the screen.
  testing::AssertionResult Sees(std::string_view text);
  void ExpectAllTextsFit(Caller caller = Caller());

  std::string DescribeScreen();

 private:
  std::optional<Vec2> Find(std::string_view action);
  bool PlayUntil(const std::function<bool()>& done, double seconds);
  [[noreturn]] void Abandon(const std::string& reason, Caller caller);

  TempFolder folder_;
  std::list<TempFolder> otherDevices_;
  std::optional<Driver> driver_;
};

}  // namespace featherfield
