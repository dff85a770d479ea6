/*
 * Loads the game's own table files with at most one line replaced and checks what the loader
 * refuses, tolerates and answers. Load builds a fresh runtime around the edited files and returns
 * its tables; Ask then puts questions to the same runtime over the bus, so Load has to come first.
 * A refused cell makes Load itself fail, which is why those calls are wrapped in lambdas.
 */
#include <gmock/gmock.h>

#include "backends/desktop/file_resources.h"
#include "core/tables/resources_manager.h"
#include "support/expectations.h"
#include "support/stage.h"

namespace featherfield {
namespace {

using testing::ElementsAre;

// The game's own files, but for one line of one table.
class EditedResources final : public Resources {
 public:
  std::string table;
  int line = 0;
  std::string newLine;

  bool Exists(std::string_view path) const override { return files_.Exists(path); }
  StringMap<std::string> ReadTerms(std::string_view path) const override {
    return files_.ReadTerms(path);
  }
  std::string ReadText(std::string_view path) const override {
    std::string text = files_.ReadText(path);
    if (path != "tables/" + table + ".csv") return text;
    std::size_t start = 0;
    // Lines count from 1, with the heading lines included. The file must have at least that many
    // lines, because a search that finds no line break gives npos, and adding 1 to it wraps round
    // to the start of the text.
    for (int passed = 1; passed < line; ++passed) start = text.find('\n', start) + 1;
    // Only the text up to the line break is replaced, so the lines after it keep their numbers.
    return text.replace(start, text.find('\n', start) - start, newLine);
  }

 private:
  FileResources files_;
};

class Tables : public testing::Test {
 protected:
  const ResourcesManager& Load(std::string table = "", int line = 0, std::string newLine = "") {
    // The old runtime ends before the files change under it. References from an earlier Load
    // belong to that runtime and are dead from here on.
    runtime_.reset();
    resources_.table = std::move(table);
    resources_.line = line;
    resources_.newLine = std::move(newLine);
    runtime_.emplace(Services{stage.renderer, stage.fonts, stage.audio, stage.clock, stage.random,
                              stage.device, resources_, stage.settings, stage.store, stage.cloud,
                              stage.firstAdverts, stage.secondAdverts, stage.gameServices},
                     std::vector<SceneDefinition>{{"Empty", [](Node&) {}}});
    const auto& tables = runtime_->root().AddChild("Tables").Add<ResourcesManager>();
    runtime_->Step(0);
    return tables;
  }
  template <typename Key>
  auto Ask(auto... arguments) {
    return runtime_->Shared<ScriptBridge>().Basic_GetEvent<Key>(arguments...);
  }

  Stage stage;

 private:
  EditedResources resources_;
  // Members are destroyed in reverse order, so the runtime, declared last, goes before the
  // resources and the stage it was given.
  std::optional<Runtime> runtime_;
};

TEST_F(Tables, ABrokenCellStopsTheStartWithItsFileRowAndColumn) {
  // Each text differs from a usable row in one cell, and column names that cell. Not only
  // unreadable cells are refused: 61.50-style fractions aside, 4294967298 is 2 to the 32nd plus 2,
  // which would pass as a plausible 2 if it were cut to 32 bits.
  const struct {
    std::string table;
    int line;
    const char* text;
    std::string column;
  } cases[] = {
      {"doves_season1", 9, "7,70,70,1.5,SEASON1,0", "reward_feather"},
      {"doves_season2", 4, "62,620,620", "reward_feather"},
      {"backgrounds", 4, "bg5,buy_dia,0,,NONE,0", "condition_type"},
      {"backgrounds", 4, "bg5,NONE,0,,2,0", "reward_type"},
      {"backgrounds", 4, "stage1,NONE,0,,NONE,0", "sprite_name"},
      {"backgrounds", 4, "unpainted,NONE,0,,NONE,0", "sprite_name"},
      {"background_synergies", 3, "CHECK_DIA,1,bg1/,0", "background"},
      {"season2_item_dovemaxcount", 3, "0,10/x,DIA,0", "values"},
      {"season2_item_dovetime", 5, "2,3,DIA,0", "value_float"},
      {"food_levels", 4, "61,650", "order"},
      {"food_levels", 4, "4294967298,650", "order"},
  };
  for (const auto& broken : cases) {
    EXPECT_THAT([&] { Load(broken.table, broken.line, broken.text); },
                FailsSaying(broken.table + ".csv, row " + std::to_string(broken.line) +
                            ", column \"" + broken.column + '"'));
  }
  EXPECT_THAT([&] { Load("doves_season1", 62, ""); },
              FailsSaying("doves_season1.csv has 59 rows and needs 60"));
}

TEST_F(Tables, BadAbilityCellsNeverStopTheStart) {
  const auto ability = [this](const std::string& cells) {
    return Load("doves_season2", 3, "61,1,1,1" + cells).Dove_GetDove(60).Basic_mutantAbillity;
  };
  EXPECT_THAT(ability(",OWL_COOLTIME,10/-20").value().Basic_values, ElementsAre(10, -20));
  // Type names are matched with their case, and a name that does not match counts as GET_DIA.
  // Unreadable or absent values, as in the rows below, leave the dove without an ability.
  EXPECT_EQ(ability(",owl_cooltime,3").value().Basic_type, MutantAbillity_TYPE::GET_DIA);
  for (const char* cells : {",OWL_COOLTIME,5/", ",OWL_COOLTIME,1.5", ",OWL_COOLTIME", ""}) {
    EXPECT_FALSE(ability(cells)) << cells;
  }
}

TEST_F(Tables, DiamondPricesRiseEveryTwoDovesAndStartAgainInSeason2) {
  const ResourcesManager& tables = Load();
  // In season 1 the price is 5 for each pair of doves begun: dove 40 ends the 20th pair and costs
  // 100, dove 41 begins the 21st and costs 105. The first and the last dove of season 2 both cost
  // 100.
  for (const auto& [dove, price] :
       {std::pair{1, 5}, {2, 5}, {40, 100}, {41, 105}, {60, 150}, {61, 100}, {140, 100}}) {
    EXPECT_EQ(tables.Dove_GetDove(dove - 1).Basic_diaPrice, price) << dove;
  }
}

TEST_F(Tables, LookUpsFindTheirEntryOrAnswerNothing) {
  // The type is given here as the number 4, which is read as CHECK_DIA, the same as if its name
  // stood in the cell.
  Load("background_synergies", 3, "4,1,bg1/bg2/bg3,0");
  // The answers are pointers, so this asks for the very same entry and not just for an equal one.
  EXPECT_EQ(Ask<RESOURCES___BACKROUND__GET_DATA_FROM_NAME>("bg5"),
            Ask<RESOURCES___BACKROUND__GET_DATA_FROM_NUMBER>(1));
  EXPECT_EQ(Ask<RESOURCES___BACKROUND__GET_DATA_FROM_NAME>("BG5"), nullptr);
  EXPECT_THAT(*Ask<RESOURCES___BACKROUND__GET_DATAS_FROM_TYPE>(Background_CONDITION_TYPE::NONE),
              ElementsAre(0, 1));

  const auto* set = Ask<RESOURCES___BACKROUND_SYNERGY__GET_DATA_FROM_BACKGROUND>("bg3");
  EXPECT_EQ(set->Basic_synergyType, Background_SYNERGY_TYPE::CHECK_DIA);
  // Positions in the set count from zero, and a background outside it gives -1.
  EXPECT_EQ(set->Basic_BackgroundNumber("bg3"), 2);
  EXPECT_EQ(set->Basic_BackgroundNumber("bg4"), -1);
  EXPECT_EQ(Ask<RESOURCES___BACKROUND_SYNERGY__GET_DATA_FROM_BACKGROUND>("stage1"), nullptr);
}

TEST_F(Tables, EachOpenSeasonGrantsItsFirstBackground) {
  Load();
  // The same question is asked twice, and the open flag is read each time: while season 2 is
  // closed only stage1 is granted, and bg5 follows once it is open.
  Ask<RESOURCES___BACKROUND__SEASON2_OPEN>();
  EXPECT_TRUE(stage.store.Get(kBackgroundOwned("stage1")));
  EXPECT_FALSE(stage.store.Get(kBackgroundOwned("bg5")));

  stage.store.Set(kSeason2Open, true);
  Ask<RESOURCES___BACKROUND__SEASON2_OPEN>();
  EXPECT_TRUE(stage.store.Get(kBackgroundOwned("bg5")));
}

TEST_F(Tables, AStoredItemLevelIsKeptInsideItsTable) {
  const Season2Item_Data& item = Load().Season2Item(SEASON2_ITEMS::DOVETIME);
  // Levels run from 0 to one less than the count. -1 is read as the first entry and the count
  // itself, one past the end, as the last.
  stage.store.Write("SEASON2_DOVETIME", -1);
  EXPECT_EQ(&item.Current(stage.store), &item.Basic_datas.front());
  stage.store.Write("SEASON2_DOVETIME", item.Basic_datasCount());
  EXPECT_EQ(&item.Current(stage.store), &item.Basic_datas.back());
}

}  // namespace
}  // namespace featherfield
