/*
 * Turns one line of text into calls on a Driver, and their outcome into one line of JSON.
 * RunCommand gives the line to Run, which reads the command's name and takes its arguments off the
 * line from left to right. Results go into an answer that already says ok; an exception, from
 * parsing or from the driver, replaces that answer whole, so an error never comes with half a
 * result.
 */
#include "playtest/commands.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>
#include <variant>

#include "playtest/parse_number.h"

namespace featherfield {
namespace {

using Answer = nlohmann::ordered_json;

// Far beyond any use, and far short of overflowing anything.
constexpr float kFarthestPixel = 1e6f;
// In seconds: at 60 frames each, that is 60 million frames for one command.
constexpr double kLongestWait = 1e6;
constexpr double kMostHours = 1e6;

// What is left of a command's line.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(line) {}

  // Rest() empties rest_, so the trimmed remainder is put back before a word is cut off its front:
  // "  tap 10 20" gives "tap" and leaves " 10 20". For the last word find_first_of gives npos, and
  // substr takes all there is.
  std::string_view Next() {
    rest_ = Rest();
    if (rest_.empty()) throw std::invalid_argument("the command is incomplete");
    const std::string_view word = rest_.substr(0, rest_.find_first_of(kBlanks));
    rest_.remove_prefix(word.size());
    return word;
  }

  // All of it, with the blanks inside.
  std::string_view Rest() {
    // Leaves nothing behind, so an End() after this finds no extra words.
    const std::string_view rest = std::exchange(rest_, {});
    const std::size_t first = rest.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return rest.substr(first, rest.find_last_not_of(kBlanks) - first + 1);
  }

  float Pixels() { return ParseNumber(Next(), -kFarthestPixel, kFarthestPixel); }
  // Braces evaluate from left to right, so x is read before y.
  Vec2 Point() { return {Pixels(), Pixels()}; }

  // Called before a command acts, so that a malformed one does nothing.
  void End() {
    const std::string extra(Rest());
    if (!extra.empty()) throw std::invalid_argument("unexpected '" + extra + "'");
  }
  // The argument is evaluated before the call, so Last(Point()) first reads both numbers and then
  // checks that the line has ended.
  template <typename T>
  T Last(T value) {
    End();
    return value;
  }

 private:
  static constexpr std::string_view kBlanks = " \t\r";

  std::string_view rest_;
};

bool ParseSwitch(std::string_view word, const std::string& yes, const std::string& no) {
  if (word != yes && word != no) throw std::invalid_argument("expected " + yes + " or " + no);
  return word == yes;
}

// The type word decides which kind of value the save gets. An empty text is a valid string.
SaveValue ParseValue(std::string_view type, std::string_view text) {
  if (type == "int") return ParseNumber<int>(text);
  if (type == "long") return ParseNumber<std::int64_t>(text);
  if (type == "float") return ParseNumber<float>(text);
  // "1" and "0" are settled here; anything else goes to ParseSwitch, which throws unless it is
  // "true" or "false".
  if (type == "bool") return text == "1" || (text != "0" && ParseSwitch(text, "true", "false"));
  if (type == "string") return std::string(text);
  throw std::invalid_argument("the type must be int, long, float, bool or string");
}

// For a float the plain overload is preferred to the generic one, which passes the other simple
// values on unchanged.
struct ValueToJson {
  Answer operator()(const auto& value) const { return value; }
  // By way of its shortest text, so that 0.1 reads back as 0.1.
  Answer operator()(float value) const {
    // JSON has no infinity or NaN, and the library would write null, so these become text.
    if (!std::isfinite(value)) return std::to_string(value);
    char text[32];
    return ParseNumber<double>({text, std::to_chars(text, std::end(text), value).ptr});
  }
  Answer operator()(Vec2 v) const { return {(*this)(v.x), (*this)(v.y)}; }
  Answer operator()(Color c) const {
    return {(*this)(c.r), (*this)(c.g), (*this)(c.b), (*this)(c.a)};
  }
};

Answer SpotsToJson(const std::vector<Screen::Spot>& spots, const char* nameField) {
  Answer list = Answer::array();
  for (const auto& [name, point] : spots) {
    // Whole pixels, with halves away from zero: 12.5 is shown as 13.
    list.push_back({{nameField, name}, {"x", std::lround(point.x)}, {"y", std::lround(point.y)}});
  }
  return list;
}

void Describe(const Screen& screen, Answer& answer) {
  answer["scene"] = screen.scene;
  answer["buttons"] = SpotsToJson(screen.buttons, "action");
  answer["things"] = SpotsToJson(screen.things, "name");
  answer["texts"] = Answer::array();
  for (const auto& [text, fits] : screen.texts) {
    answer["texts"].push_back({{"text", text}, {"fits", fits}});
  }
}

// The value is the rest of the line, so a string may contain blanks. It is committed at once, so a
// failure to save is the answer to this very command.
void Set(Driver& driver, Words& words) {
  const std::string_view key = words.Next();
  const std::string_view type = words.Next();
  SaveValue value = ParseValue(type, words.Rest());
  if (driver.IsRunning()) throw std::logic_error("a key cannot be set while the game is running");
  driver.store().Write(key, std::move(value));
  if (!driver.store().Commit()) throw std::runtime_error(driver.store().Failure()->words);
}

// The failures that a real disk gives, in SQLite's words.
std::optional<SaveFailure> ParseDisk(std::string_view state) {
  using Cause = SaveFailure::Cause;
  // No failure at all, which makes Driver::FailCommits let commits through again.
  if (state == "fine") return std::nullopt;
  if (state == "full") return SaveFailure{Cause::kNoSpace, "database or disk is full"};
  if (state == "readonly") {
    return SaveFailure{Cause::kNoPermission, "attempt to write a readonly database"};
  }
  if (state == "failing") return SaveFailure{Cause::kOther, "disk I/O error"};
  throw std::invalid_argument("expected fine, full, readonly or failing");
}

void Run(Driver& driver, Words words, Answer& answer) {
  const std::string_view command = words.Next();
  if (command == "set") {
    Set(driver, words);
  } else if (command == "get") {
    const SaveValue* value = driver.store().Find(words.Last(words.Next()));
    // A key that is not in the store answers null, not an error.
    answer["value"] = value ? std::visit(ValueToJson(), *value) : Answer();
  } else if (command == "start") {
    words.End();
    driver.Start();
  } else if (command == "quit") {
    words.End();
    driver.Quit();
  } else if (command == "close") {
    words.End();
    driver.Close();
  } else if (command == "disk") {
    driver.FailCommits(ParseDisk(words.Last(words.Next())));
  } else if (command == "wait") {
    driver.Wait(words.Last(ParseNumber(words.Next(), 0.0, kLongestWait)));
  } else if (command == "look") {
    words.End();
    Describe(driver.Look(), answer);
  } else if (command == "press") {
    driver.Press(words.Last(words.Point()));
  } else if (command == "move") {
    driver.Move(words.Last(words.Point()));
  } else if (command == "release") {
    words.End();
    driver.Release();
  } else if (command == "tap") {
    driver.Tap(words.Last(words.Point()));
  } else if (command == "wheel") {
    // Read in a statement of its own, because the order in which a call's arguments are evaluated
    // is unspecified and the steps might be taken for the x. The width in "resize" is read first
    // for the same reason.
    const Vec2 point = words.Point();
    driver.Wheel(point, words.Last(words.Pixels()));
  } else if (command == "back") {
    words.End();
    driver.Back();
  } else if (command == "late") {
    driver.cloud().lateBy = words.Last(ParseNumber(words.Next(), 0.0, kLongestWait));
  } else if (command == "network") {
    driver.device().reachable = ParseSwitch(words.Last(words.Next()), "on", "off");
  } else if (command == "skip") {
    // Fractions and negative hours are allowed: 0.5 skips 1800 seconds, and the result is rounded
    // to whole seconds.
    const std::chrono::duration<double, std::ratio<3600>> hours(
        words.Last(ParseNumber(words.Next(), -kMostHours, kMostHours)));
    driver.clock().Skip(std::chrono::round<std::chrono::seconds>(hours));
  } else if (command == "shot") {
    // A file name may contain blanks. Unlike Next(), Rest() does not throw when nothing is left,
    // so that is checked here.
    const std::string_view file = words.Rest();
    if (file.empty()) throw std::invalid_argument("the command is incomplete");
    driver.Shot(file);
  } else if (command == "resize") {
    const int width = ParseNumber(words.Next(), 1, Driver::kLargestWindow);
    driver.Resize(width, words.Last(ParseNumber(words.Next(), 1, Driver::kLargestWindow)));
  } else {
    throw std::invalid_argument("unknown command '" + std::string(command) + "'");
  }
}

}  // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
  Answer answer{{"ok", true}};
  try {
    Run(driver, Words(line), answer);
  } catch (const std::exception& error) {
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // An error may quote input that is not UTF-8.
  return answer.dump(-1, ' ', false, Answer::error_handler_t::replace);
}

}  // namespace featherfield
