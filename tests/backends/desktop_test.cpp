/*
 * Runs the desktop backend against real files, environment variables, a child process and the
 * clock instead of fakes. Each test builds its world in a temporary folder and sets the variables
 * it depends on through scoped objects, so the order of declarations decides what is in force when
 * the code under test runs. Failures are checked by the text of the exception, since that text is
 * what a player gets to read. The last test ties these together by passing the same failing starts
 * through the one function that reports them.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <thread>
#include <utility>

#include "backends/desktop/data_folder.h"
#include "backends/desktop/desktop_device.h"
#include "backends/desktop/file_resources.h"
#include "backends/desktop/options.h"
#include "backends/desktop/reported_failures.h"
#include "backends/desktop/settings_file.h"
#include "backends/desktop/system_clock.h"
#include "backends/desktop/system_language.h"
#include "support/expectations.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"

namespace featherfield {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(DataFolder, DefaultsToTheUsersDataHome) {
  const TempFolder temp;
  const ScopedVariable home("HOME", temp.Path().c_str());
  // A relative XDG_DATA_HOME is passed over rather than resolved against the working folder, so
  // the path comes from HOME.
  const ScopedVariable relative("XDG_DATA_HOME", "data");
  EXPECT_EQ(DataFolder(std::nullopt).Path(), temp / ".local/share/featherfield");
  // This hides the relative value set above, and as the later object it is destroyed first.
  const ScopedVariable absolute("XDG_DATA_HOME", (temp / "data").c_str());
  EXPECT_EQ(DataFolder(std::nullopt).Path(), temp / "data/featherfield");
}

TEST(DataFolder, RefusesAnUnusableFolderAndASecondInstanceUntilTheFirstEnds) {
  const TempFolder temp;
  // A plain file stands where the folder should be, so no folder can be made there.
  temp.Write("file", "");
  EXPECT_THAT([&] { DataFolder{temp / "file"}; }, FailsSaying("Cannot use the data folder"));
  {
    const DataFolder first(temp / "a/b");
    // Another spelling of the same folder must meet the same lock, so comparing the path texts
    // would not be enough.
    EXPECT_THAT([&] { DataFolder{temp / "a/./b/"}; }, FailsSaying("already running"));
    // The refusal has not cost the first its lock.
    EXPECT_THAT([&] { DataFolder{temp / "a/b"}; }, FailsSaying("already running"));
  }
  // The end of the block destroyed the first instance, which has to free the folder for the next
  // one.
  EXPECT_NO_THROW(DataFolder{temp / "a/b"});
}

TEST(Options, TakesTheKnownAndRefusesTheRest) {
  const auto parse = [](std::vector<const char*> words) {
    // The program's own name goes in front as argv[0], so the words under test start at index 1 as
    // they do in main.
    words.insert(words.begin(), "featherfield");
    return ParseOptions(static_cast<int>(words.size()), words.data());
  };
  EXPECT_EQ(parse({"--data", "my saves"}).dataFolder, "my saves");
  EXPECT_EQ(parse({"--data", "my saves"}).answer, std::nullopt);
  EXPECT_THAT(parse({"--help"}).answer, testing::Optional(testing::HasSubstr("--data DIR")));
  EXPECT_THAT(parse({"--version"}).answer, testing::Optional(testing::ContainsRegex("[0-9]\\.")));
  EXPECT_THAT([&] { parse({"--data"}); }, FailsSaying("needs a folder"));
  // An empty folder name is refused just as a missing one is.
  EXPECT_THAT([&] { parse({"--data", ""}); }, FailsSaying("needs a folder"));
  // Asking for help does not end the parsing early: the unknown word after it is still refused.
  EXPECT_THAT([&] { parse({"--help", "--fast"}); }, FailsSaying("--fast"));
}

TEST(FileResources, NamesWhatIsMissingOrMalformed) {
  const TempFolder temp;
  const FileResources resources(temp.Path());
  EXPECT_THAT([&] { FileResources{temp / "gone"}; }, FailsSaying("gone"));
  EXPECT_THAT([&] { resources.ReadText("art/egg.svg"); }, FailsSaying("art/egg.svg"));
  // In turn: no text at all, a string that never closes, an array in place of an object, a value
  // that is not a string, and a byte that is not UTF-8.
  for (const char* text : {"", "{\"a\": \"b\n", "[]", R"({"a": 1})", "{\"a\": \"\xff\"}"}) {
    temp.Write("terms.json", text);
    EXPECT_THAT([&] { resources.ReadTerms("terms.json"); }, FailsSaying("terms.json")) << text;
  }
}

// The folder beside the program is the build folder's; the share folder is an installation's,
// here one in ~/.local, whose resources must not be inside the data folder.
TEST(FileResources, AreFoundBesideTheProgramOrElseWhereItIsInstalled) {
  const TempFolder temp;
  const fs::path program = temp / ".local/bin";
  const fs::path installed = temp / ".local/share/games/featherfield";
  // With neither folder there, the one message has to name both places that were tried.
  EXPECT_THAT([&] { ResourcesFolderOf(program); }, FailsSaying((program / "resources").string()));
  EXPECT_THAT([&] { ResourcesFolderOf(program); }, FailsSaying(installed.string()));
  temp.Write(".local/share/games/featherfield/settings.json", "{}");
  EXPECT_EQ(ResourcesFolderOf(program), installed);
  // Now both folders exist, and the one beside the program wins.
  temp.Write(".local/bin/resources/settings.json", "{}");
  EXPECT_EQ(ResourcesFolderOf(program), program / "resources");
}

TEST(Settings, ThePlayersFileIsLaidOverTheShippedOneValueByValue) {
  const TempFolder temp;
  // The temporary folder has no settings file yet, so a player without one must get the shipped
  // values and no error.
  EXPECT_NO_THROW(LoadSettings(FileResources(), temp.Path()));

  temp.Write("shipped/settings.json", R"({"cloud": {"url": "a", "on": true}, "tries": 3})");
  // Only cloud.url is replaced. Its neighbour cloud.on must survive, which it would not if the
  // whole cloud object were swapped.
  temp.Write("settings.json", R"({"cloud": {"url": "b"}})");
  const FileResources resources(temp / "shipped");
  const Settings settings = LoadSettings(resources, temp.Path());
  EXPECT_EQ(settings.Text("cloud.url"), "b");
  // The fallback is false, so true can only have come from the shipped file.
  EXPECT_TRUE(settings.Flag("cloud.on", false));
  EXPECT_EQ(settings.Text("tries"), "3");

  // The message must give the full path, because both files have the same name.
  temp.Write("settings.json", "{");
  EXPECT_THAT([&] { LoadSettings(resources, temp.Path()); }, FailsSaying(temp / "settings.json"));
}

TEST(SystemLanguage, FollowsTheLocaleVariablesInOrder) {
  using enum Language;
  // The first variable that settles the matter wins. "pt_BR::tr:en" skips a language that is not
  // offered and an empty entry, then takes Turkish. A LANGUAGE of just "pt" falls through to LANG.
  // "kok_IN" must not pass for Korean by its first two letters, and as LC_ALL it keeps ja_JP from
  // being asked.
  const struct {
    const char *list, *all, *messages, *lang;
    Language expected;
  } cases[] = {
      {nullptr, nullptr, nullptr, nullptr, kEnglish},
      {"", "", "", "ko_KR.UTF-8", kKorean},
      {"", "", "de_DE@euro", "ko_KR", kGerman},
      {"", "C.UTF-8", "de_DE", "ko_KR", kEnglish},
      {"pt_BR::tr:en", "fr_FR", "", "", kTurkish},
      {"pt", "", "", "fr_CA", kFrench},
      {"", "kok_IN", "", "ja_JP", kUnknown},
      {"", "", "", "zh_CN.GB18030", kChineseSimplified},
      {"", "", "", "zh_TW.UTF-8", kChineseTraditional},
      {"zh_HK:zh", "", "", "", kChineseTraditional},
      {"", "", "", "zh", kChinese},
  };
  for (const auto& test : cases) {
    // All four are set in each case, or the locale of the machine running the test would leak in.
    const ScopedVariable list("LANGUAGE", test.list), all("LC_ALL", test.all),
        messages("LC_MESSAGES", test.messages), lang("LANG", test.lang);
    // The index comes from the element's address, so the loop has to take the cases by reference.
    EXPECT_EQ(LanguageFromEnvironment(), test.expected) << "case " << &test - cases;
  }
}

TEST(DesktopDevice, KeepsItsIdentityUnlessTheFileIsDamaged) {
  const TempFolder temp;
  // Each call builds a new device, so an identity that stays the same can only have come from the
  // folder.
  const auto identity = [&] { return DesktopDevice(temp.Path(), [] {}).Identity(); };
  const std::string first = identity();
  EXPECT_EQ(identity(), first);
  temp.Write("identity", "../other");
  EXPECT_THAT(identity(),
              testing::AllOf(testing::MatchesRegex("[0-9a-f]{32}"), testing::Ne(first)));
}

TEST(DesktopDevice, OpensOnlyHttpsAsOneArgumentAndAThreadReapsTheChild) {
  const TempFolder temp;
  // The search path holds nothing but the temporary folder. No opener exists there yet, so the
  // first attempt has to fail.
  const ScopedVariable path("PATH", temp.Path().c_str());
  DesktopDevice device(temp.Path(), [] {});
  // A shell would expand or split this address at $(id), the semicolon, the quotes and the
  // ampersand. It arrives unchanged only if no shell reads it.
  const std::string address = "https://example.org/?a=$(id);b='*'&c";
  EXPECT_FALSE(device.OpenAddress(address));

  // The script logs the number of its arguments and the first of them, next to itself. It gets by
  // with the shell's built-in echo, as PATH leads to no other programs.
  temp.Write("xdg-open", "#!/bin/sh\necho \"$# $1\" >> \"$0.log\"\n");
  fs::permissions(temp / "xdg-open", fs::perms::owner_all);
  for (const char* refused : {"", "http://example.org", "file:///etc/passwd", "--help", "https://",
                              "https:///etc", "https://a b", "https://a\nb"}) {
    EXPECT_FALSE(device.OpenAddress(refused)) << refused;
  }
  EXPECT_TRUE(device.OpenAddress(address));
  EXPECT_TRUE(Eventually([] {
    siginfo_t child;  // Looks without reaping, and fails once there is no child at all.
    return waitid(P_ALL, 0, &child, WEXITED | WNOHANG | WNOWAIT) != 0;
  }));
  // The child is gone by now, so its log is complete. A single line also shows that none of the
  // refused addresses reached the script.
  EXPECT_EQ(temp.Read("xdg-open.log"), "1 " + address + "\n");
}

TEST(SystemClock, TellsTheTimeOfTheLocalZone) {
  {
    // POSIX counts offsets westward, so KST-9 means nine hours ahead of UTC.
    const ScopedVariable zone("TZ", "KST-9");
    tzset();
    const auto ahead = SystemClock().LocalTime().time_since_epoch() -
                       std::chrono::system_clock::now().time_since_epoch();
    // The two clocks are read a moment apart, and rounding to minutes absorbs that.
    EXPECT_EQ(std::chrono::round<std::chrono::minutes>(ahead), 9h);
  }
  // The zone variable is out of scope here. The C library keeps the zone it last read, so it has
  // to read again for the tests that follow.
  tzset();
}

TEST(SystemClock, ASleepingThreadWakesWhenStopped) {
  const std::unique_ptr<Sleeper> sleeper = SystemClock().NewSleeper();
  EXPECT_TRUE(sleeper->Sleep(1ms, {}));
  // The thread's destructor requests the stop and then joins, so the test ends at once only if the
  // hour's sleep is cut short. The sleeper is declared first and so outlives the thread.
  const std::jthread worker(
      [&](std::stop_token stop) { EXPECT_FALSE(sleeper->Sleep(1h, std::move(stop))); });
}

// A player who started the game from the menu sees the line that standard error gets.
TEST(ReportFailures, ShowsTheLineOfAStartThatCannotGoOnAndNothingElse) {
  const TempFolder temp;
  temp.Write("file", "");
  temp.Write("data/settings.json", "{\"adverts\": ");
  const FileResources resources;
  const std::function<void()> starts[] = {
      [&] { DataFolder{temp / "file"}; },
      [&] { FileResources{temp / "gone"}; },
      [&] { LoadSettings(resources, temp / "data"); },
      [] { throw std::out_of_range("no such dove"); },
  };
  // Matched to the starts by index. The three foreseen failures speak for themselves, while any
  // other exception gets the general words in front of its own.
  const char* const lines[] = {"Cannot use the data folder", "gone",
                               "settings.json is not valid JSON",
                               "Featherfield stopped on an unexpected error: no such dove"};
  for (std::size_t i = 0; i < std::size(starts); ++i) {
    std::vector<std::string> shown;
    testing::internal::CaptureStderr();
    const int status = ReportFailures(
        [&] {
          starts[i]();
          return 0;
        },
        [&](const std::string& line) { shown.push_back(line); });
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, EXIT_FAILURE);
    // An assertion rather than an expectation, because the next line reads shown[0].
    ASSERT_THAT(shown, testing::ElementsAre(testing::HasSubstr(lines[i])));
    EXPECT_EQ(logged, shown[0] + "\n");
  }

  bool shownAny = false;
  // Without an exception the status passes through unchanged and nothing is shown.
  EXPECT_EQ(ReportFailures([] { return 3; }, [&](const std::string&) { shownAny = true; }), 3);
  EXPECT_FALSE(shownAny);
}

}  // namespace
}  // namespace featherfield
