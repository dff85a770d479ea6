/*
 * Checks the shipped tables, terms, pictures and sounds with the functions of content_checks.h,
 * which return a list of faults that must be empty. One test plays with the highest capacity the
 * tables allow. The rest feed the same functions content with known faults, through
 * DamagedResources or a temporary folder, and look for the line that names each one, so that an
 * empty list means something.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "backends/desktop/file_resources.h"
#include "backends/desktop/json_files.h"
#include "content/content_checks.h"
#include "core/tables/resources_manager.h"
#include "core/tables/table.h"
#include "sound/wav_writer.h"
#include "support/journey.h"

namespace featherfield {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

TEST(Content, EveryTableKeepsItsRulesAndHasItsPicturesAndTerms) {
  const FileResources resources;
  EXPECT_THAT(TableFaults(resources), IsEmpty());

  // Compared in both directions: a shipped table without rules fails, and so do rules for a table
  // that is not shipped.
  std::vector<std::string> shipped;
  for (const auto& file : std::filesystem::directory_iterator(resources.Folder() / "tables")) {
    shipped.push_back(file.path().stem());
  }
  EXPECT_THAT(shipped, testing::UnorderedElementsAreArray(CheckedTables()));
}

TEST(Content, EveryPictureShowsSomethingOfItsOwn) {
  EXPECT_THAT(PictureFaults(FileResources().Folder() / "art"), IsEmpty());
}

TEST(Content, EverySoundIsThereAndSoundsLikeNoOther) {
  const FileResources resources;
  EXPECT_THAT(SoundFaults(resources.Folder() / "sound"), IsEmpty());
  // SoundFaults judges only the files it finds, so a sound that is gone has to be missed by name.
  for (const std::string name :
       {"music_field_0", "music_field_1", "music_beaver", "music_beaver_new", "btn", "buy", "smoke",
        "cupid", "dia", "egg", "mimic_open", "mimic_wave", "beaver_text", "cushion"}) {
    EXPECT_TRUE(resources.Exists("sound/" + name + ".wav")) << name;
  }
}

using ContentInPlay = Journey;

TEST_F(ContentInPlay, TopCapacityWithEveryMutantIsWhatACloudCopyHolds) {
  const FileResources resources;
  PrepareReturningPlayer();
  PrepareSeason2Open();
  for (int number = 1; number <= 140; ++number) store().Set(kMutantFound(number), true);
  const std::vector<TableRow> levels = ReadTable(resources, "capacity_levels");
  // Levels count from 0, so the top one is the number of rows less one; DOVEMAXCOUNT below follows
  // the same rule.
  store().Set(kCapacityLevel, static_cast<int>(levels.size()) - 1);
  store().Set(kCapacity, levels.back().Int32("possesion_max_increase"));
  store().Set(
      LevelKey(SEASON2_ITEMS::DOVEMAXCOUNT),
      Season2Item_Data::Read(resources, SEASON2_ITEMS::DOVEMAXCOUNT).Basic_datasCount() - 1);
  EnterField();
  EXPECT_EQ(hub().Capacity(SEASON::_1), 61);
  EXPECT_EQ(hub().Capacity(SEASON::_2), 61);
}

// The rest shows that the checks can fail.

struct Damage {
  std::string file;
  std::string from;  // Empty: the file is gone.
  std::string to;
  std::string fault;
};

// Passes on the shipped files with one change made in memory, so nothing on disk is touched. Only
// the first match of from is replaced, and if there is none, replace throws std::out_of_range, so
// a case that no longer fits the content cannot pass unnoticed. With an empty from, only Exists
// changes its answer.
class DamagedResources final : public Resources {
 public:
  explicit DamagedResources(Damage damage) : damage_(std::move(damage)) {}

  bool Exists(std::string_view path) const override {
    return shipped_.Exists(path) && !(path == damage_.file && damage_.from.empty());
  }
  std::string ReadText(std::string_view path) const override {
    std::string text = shipped_.ReadText(path);
    if (path == damage_.file)
      text.replace(text.find(damage_.from), damage_.from.size(), damage_.to);
    return text;
  }
  // Goes through ReadText above, so a damaged locale file reaches the terms too.
  StringMap<std::string> ReadTerms(std::string_view path) const override {
    return ParseTerms(ReadText(path), std::string(path));
  }

 private:
  FileResources shipped_;
  Damage damage_;
};

TEST(ContentChecks, NameTheFileAndRowOfADamagedTablePictureOrTerm) {
  // The leading \n ties a match to the start of a line, so "\n2," cannot hit a row that starts
  // with 12, and the quotes make a term match as a whole. Replacing a term with "x" renames it,
  // which leaves the original missing.
  const Damage damages[] = {
      {"art/doves/62_mutant_peck.svg", "", "",
       R"(doves_season2.csv, row 4, column "number" needs the picture art/doves/62_mutant_peck)"},
      {"art/treasures/9.svg", "", "", "treasure 9 needs the picture"},
      {"locale/ko.json", "\"변종능력3\"", "\"x\"",
       R"(doves_season1.csv, row 5, column "number" needs the term 변종능력3 in locale/ko.json)"},
      {"locale/en.json", "\"배경이름_bg5\"", "\"x\"", "backgrounds.csv, row 4"},
      {"locale/en.json", "\"배경시너지2\"", "\"x\"", "background_synergies.csv, row 4"},
      {"tables/food_levels.csv", "\n2,", "\n2,-", R"(food_levels.csv, row 4, column "feather_)"},
      {"tables/season2_item_dovetime.csv", "\n0,3.0", "\n0,3", "dovetime.csv, row 3"},
      {"tables/background_synergies.csv", "bg3/bg4", "bg3/bg1", "synergies.csv, row 4"},
      {"tables/guide_quests.csv", "\nUSE_BURNING", "\nOPEN_QUEST", "never uses USE_BURNING"},
      {"tables/dig_blocks.csv", "BRICK_HP", "HP", R"(row 3, column "BRICK_HP" is missing)"},
  };
  for (const Damage& damage : damages) {
    EXPECT_THAT(TableFaults(DamagedResources(damage)), Contains(HasSubstr(damage.fault)));
  }
}

TEST(ContentChecks, FindBlankBrokenAndRepeatedPictures) {
  const TempFolder folder;
  const auto draw = [&](const char* file, const std::string& shapes) {
    folder.Write(file, R"(<svg width="20" height="20">)" + shapes + "</svg>");
  };
  draw("a.svg", R"(<circle cx="10" cy="10" r="8" fill="#f00"/>)");
  // Other markup for the same picture, with a group, another order of attributes and #ff0000 for
  // #f00, so comparing the text of the files would not find it.
  draw("b/copy.svg", R"(<g><circle r="8" cx="10" cy="10" fill="#ff0000"/></g>)");
  // Reaches from 82 to 98 across, outside a picture 20 wide, so nothing shows.
  draw("c.svg", R"(<circle cx="90" cy="10" r="8"/>)");
  folder.Write("d.svg", "not a picture");
  EXPECT_THAT(PictureFaults(folder.Path()),
              ElementsAre("b/copy.svg: the same as a.svg", "c.svg: blank", StartsWith("d.svg: ")));
}

TEST(ContentChecks, FindSilentBrokenShortAndRepeatedSounds) {
  const TempFolder folder;
  const auto record = [&](const char* file, float level) {
    std::ostringstream bytes;
    sound::WriteWav(sound::Audio(100, {level, level}), bytes);
    folder.Write(file, bytes.str());
  };
  record("a.wav", 0.5f);
  record("b.wav", 0.5f);
  record("c.wav", 0);
  folder.Write("d.wav", "not a sound");
  // A level of its own keeps it from being a repeat of a.wav. It is as short as a.wav, which is no
  // fault there: the length counts against this one for its music_ name.
  record("music_e.wav", 0.4f);
  EXPECT_THAT(SoundFaults(folder.Path()),
              ElementsAre("b.wav: the same as a.wav", "c.wav: silent", StartsWith("d.wav: "),
                          "music_e.wav: too short for a tune"));
}

}  // namespace
}  // namespace featherfield
