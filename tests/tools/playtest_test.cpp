/*
 * Plays a tiny shop scene through text commands and checks the JSON line that answers each of
 * them. The first fixture passes commands straight to the driver in this process, so its tests can
 * also look at the store, clock, input and frame count behind an answer. The second starts the
 * built program through a shell and sees only its exit status, output and log. In both, saved data
 * has to outlast a kill, a quit or a second launch.
 */
#include <sys/wait.h>

#include <cstdlib>

#include "platform/scene/collider.h"
#include "platform/widgets/button.h"
#include "platform/widgets/scroll_list.h"
#include "platform/widgets/text.h"
#include "playtest/commands.h"
#include "support/journey.h"

namespace featherfield {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

constexpr char kOk[] = R"({"ok":true})";
// Left open after the opening quote, so that StartsWith accepts any reason; the program test
// appends one reason and the closing characters.
constexpr char kRefusal[] = R"({"ok":false,"error":")";

class Till : public Component {
 public:
  // Each purchase overwrites the last, so "get Paid" tells which button was clicked most recently.
  void Buy(int price) { store().Set(SaveKey<int>{"Paid"}, price); }
};

// The list is 160 high and so is each row, so only the row priced 3 is in view until the wheel
// turns. The tests rely on this: the same point buys 3 before scrolling and 4 after it.
void BuildShop(Node& root) {
  root.AddChild("DOVE7").Add<Collider>(1.0f);
  Node& canvas = root.AddCanvas("Canvas", 0);
  Till& till = canvas.Add<Till>();
  auto& list = canvas.AddChild("List", {Left(0, 400), Top(0, 160)}).Add<ScrollList>();
  for (const int price : {3, 4}) {
    Node& row = list.AddRow("Row", 160);
    row.Add<Button>().onClick.Add(BIND(till, Buy, price));
    // The colour tags and the quotes are there for "look", which has to drop the tags and escape
    // the quotes: this row reads as \"3\" in its answer.
    row.Add<Text>("<color=#ff0000>\"" + std::to_string(price) + "\"</color>", TextStyle{});
  }
}

class PlaytestCommands : public Journey {
 protected:
  PlaytestCommands() { options.scenes = {{"Shop", BuildShop}}; }

  std::string Ask(std::string_view line) { return RunCommand(driver(), line); }
  // A refused line is reported and the rest still run, because EXPECT_EQ doesn't end the test.
  void Do(std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) EXPECT_EQ(Ask(line), kOk) << line;
  }
};

TEST_F(PlaytestCommands, KeysOfEveryTypeAreCommittedAndReadBack) {
  // Each pair holds what follows "set Key " and the JSON value expected back. 9007199254740993 is
  // 2^53 + 1, which a double would round to ...992, so a long mustn't pass through one. The first
  // string has inner quotes to escape and a trailing carriage return to drop; the second has no
  // text at all and reads back as empty.
  for (const auto& [given, read] : {std::pair{"int -7", "-7"},
                                    {"long 9007199254740993", "9007199254740993"},
                                    {"float 0.1", "0.1"},
                                    {"bool true", "true"},
                                    {"string 비둘기 \"two\" words\r", R"("비둘기 \"two\" words")"},
                                    {"string", R"("")"}}) {
    Do({std::string("set Key ") + given});
    // Killing before the read leaves nothing in memory to answer from, so the value must have been
    // committed by "set" itself.
    driver().Kill();
    EXPECT_EQ(Ask("get Key"), std::string(R"({"ok":true,"value":)") + read + "}");
  }
  // A key that was never set is a successful answer with null, not a refusal.
  EXPECT_EQ(Ask("get Absent"), R"({"ok":true,"value":null})");
}

TEST_F(PlaytestCommands, PlaysByWhatLookAnswers) {
  Do({"start"});
  EXPECT_EQ(Ask("look"),
            R"({"ok":true,"scene":"Shop","buttons":[{"action":"Buy:3","x":100,"y":40}],)"
            R"("things":[{"name":"DOVE7","x":270,"y":480}],)"
            R"("texts":[{"text":"\"3\"","fits":true}]})");

  // The wheel brings the second row under the point, so the tap buys 4. After scrolling back, the
  // press lands on the row priced 3, but the pointer leaves the button before the release, so no
  // click may follow and Paid stays 4.
  Do({"wheel 100 40 1", "tap 100 40", "wheel 100 40 -1", "press 100 40", "move 300 40", "release"});
  EXPECT_THAT(Ask("get Paid"), HasSubstr(":4}"));
  Do({"back"});
  EXPECT_TRUE(runtime().input().back);

  const TempFolder pictures;
  // The space in the file name checks that "shot" takes the rest of the line as one path. Quitting
  // and starting again makes the next read of Paid come from saved data.
  Do({"shot " + (pictures / "a shot.png").string(), "quit", "start"});
  EXPECT_THAT(pictures.Read("a shot.png"), StartsWith("\x89PNG"));
  EXPECT_THAT(Ask("get Paid"), HasSubstr(":4}"));
}

TEST_F(PlaytestCommands, SkipMovesTheWallClockAndWaitMovesBoth) {
  const std::chrono::local_seconds before = driver().clock().LocalTime();
  Do({"start", "skip 1.5", "wait 2", "network off"});
  // 1.5 hours skipped are 5400 seconds, and the 2 seconds waited make 5402.
  EXPECT_EQ((driver().clock().LocalTime() - before).count(), 5402);
  // Only the wait runs frames: 2 seconds at 60 a second are 120, and the skip adds none.
  EXPECT_EQ(runtime().time().frame, 120);
  EXPECT_FALSE(runtime().services().device.IsNetworkReachable());
}

TEST_F(PlaytestCommands, TheDiskFailsAsAskedAndClosingTheWindowQuits) {
  Do({"start", "disk readonly", "tap 100 40"});
  store().Save();
  Do({"wait 0.1"});
  // ASSERT, because the next line dereferences the failure.
  ASSERT_TRUE(store().Failure());
  EXPECT_EQ(store().Failure()->cause, SaveFailure::Cause::kNoPermission);
  // With the disk working again the purchase must still reach it, though the earlier save failed;
  // the last line reads it after the game has closed.
  Do({"disk fine", "wait 1", "close"});
  EXPECT_FALSE(driver().IsRunning());
  EXPECT_THAT(Ask("get Paid"), HasSubstr(":3}"));
}

TEST_F(PlaytestCommands, AMalformedOrUntimelyCommandIsRefusedAndDoesNothing) {
  // No game runs yet, so even well-formed lines such as "look" or "quit" come too early. The
  // others are malformed at any time; 2147483648 is one more than the largest int.
  for (const char* line : {"look", "tap 1 1", "wait 0", "quit", "close", "disk full", "shot a.png",
                           "set Key", "set K int", "set K int 2147483648", "set K int 1.5",
                           "set K bool yes", "set K char a", "set K float nan", "start now"}) {
    EXPECT_THAT(Ask(line), StartsWith(kRefusal)) << line;
  }
  EXPECT_FALSE(store().Find("K"));

  Do({"start"});
  // Now a game runs, so "start" and "set K int 1" are refused for their timing alone. The rest
  // have wrong counts, unknown words, or numbers that are negative, not finite or far too large.
  for (const char* line : {"",
                           "dance",
                           "\xff\xfe",
                           "start",
                           "set K int 1",
                           "get",
                           "get A B",
                           "tap 1",
                           "tap 1 2 3",
                           "tap x 2",
                           "tap nan 2",
                           "press 1e30 1",
                           "wait -1",
                           "wait inf",
                           "wheel 1 1",
                           "network maybe",
                           "late -1",
                           "late soon",
                           "disk wet",
                           "skip 1e300",
                           "shot",
                           "shot /no/such/a.png"}) {
    EXPECT_THAT(Ask(line), StartsWith(kRefusal)) << line;
  }
  // None of the refused lines may have run a frame, and "start" by itself runs none either.
  EXPECT_EQ(runtime().time().frame, 0);
}

class PlaytestProgram : public testing::Test {
 protected:
  // Runs it in the temporary folder and answers its exit status.
  int Launch(const std::string& arguments, std::string_view input = "") {
    folder.Write("in", input);
    // The shell enters the temporary folder first, so relative names in the arguments and the
    // three redirected files all lie there. The folder lasts for the whole test, which lets a
    // second launch find the data of the first.
    const std::string command = "cd '" + folder.Path().string() + "' && '" +
                                (FileResources().Folder().parent_path() / "playtest").string() +
                                "' " + arguments + " <in >out 2>log";
    const int status = std::system(command.c_str());
    // -1 lies outside the range of exit codes, so an abnormal end can't be taken for one.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  TempFolder folder;
};

TEST_F(PlaytestProgram, AnswersEachLineWithALineAndQuitsAtTheEndOfInput) {
  // The input has an unknown command in the middle and no line break at its end: the lines after
  // "fly" must still be answered, and the exit status stays 0.
  ASSERT_EQ(Launch("--data save --size 270x600 --seed 5 --dev", "set A int 1\nfly\nstart\nwait 1"),
            0);
  EXPECT_EQ(folder.Read("out"), std::string(kOk) + "\n" + kRefusal + "unknown command 'fly'\"}\n" +
                                    kOk + "\n" + kOk + "\n");
  ASSERT_EQ(Launch("--data save", "get A\n"), 0);
  EXPECT_THAT(folder.Read("out"), HasSubstr(":1}"));
}

TEST_F(PlaytestProgram, WhatItCannotStartWithIsOneLineAndAFailure) {
  // Held open until the test ends, so that the launch with "--data taken" meets a folder already
  // in use.
  const DataFolder taken(folder / "taken");
  // The last two are well-formed but name unusable folders: "in" is the plain file that Launch has
  // just written.
  for (const char* arguments : {"", "--data", "--data a --fast", "--data a --size 0x9",
                                "--data a --seed x", "--data in", "--data taken"}) {
    EXPECT_EQ(Launch(arguments), 1) << arguments;
    EXPECT_THAT(folder.Read("log"), MatchesRegex("playtest: [^\n]+\n")) << arguments;
  }
}

}  // namespace
}  // namespace featherfield
