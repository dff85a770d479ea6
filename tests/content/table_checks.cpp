/*
 * Checks the game's data tables against rules that are themselves written as data. Tables() pairs
 * each table with its row limits and a list of column rules, and Check runs those rules on the
 * rows as they are read. A rule reports a problem through the Cell it is given, and Check turns
 * the resulting FatalError into one entry of the list, so a single run can show many faults.
 * TableFaults loads the Korean and English terms before this, since rules look up terms and
 * pictures through the shared Content.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <span>

#include "content/content_checks.h"
#include "core/season.h"
#include "core/tables/background_data.h"
#include "core/tables/dove_data.h"
#include "core/tables/table.h"
#include "platform/base/log.h"

namespace featherfield {
namespace {

using Names = std::vector<std::string_view>;

constexpr std::int64_t kMost = 100'000'000'000;  // No amount in a table reaches it.
constexpr int kMostDiamonds = 1'000'000;
constexpr int kLastDove = 140;

// What the rows may refer to.
struct Content {
  // Held by reference, so the resources must outlive the Content.
  const Resources& resources;
  // Keyed by the path of the locale file, which is also what the message names.
  std::map<std::string, StringMap<std::string>> termsByFile;

  // Each answers what is wrong, or nothing.
  std::string LackOfPicture(const std::string& picture) const {
    const std::string file = "art/" + picture + ".svg";
    return resources.Exists(file) ? "" : "needs the picture " + file;
  }
  std::string LackOfTerm(const std::string& term) const {
    // A term must be there and not be empty in both locale files. The map is sorted by path, so if
    // both lack it, the English file is the one named.
    for (const auto& [file, terms] : termsByFile) {
      const auto found = terms.find(term);
      if (found == terms.end() || found->second.empty()) {
        return "needs the term " + term + " in " + file;
      }
    }
    return "";
  }
};

// One cell, with its table and the rest of the content in reach.
struct Cell {
  // A Cell is a short-lived view: the content, rows and column name belong to others and must last
  // while the rule runs. The index counts from 0 and gives a rule its access to the rows above.
  const Content& content;
  std::span<const TableRow> rows;
  int index;
  std::string_view column;

  const TableRow& row() const { return rows[index]; }
  std::string Text() const { return row().Text(column); }
  // Rules rely on this to stop them at the first requirement that does not hold. Later steps of a
  // rule may therefore assume the earlier ones, as BackgroundCondition does before it looks up a
  // row.
  void Require(bool holds, const std::string& problem) const {
    if (!holds) row().Fail(column, problem);
  }
  void RequireNo(const std::string& lack) const { Require(lack.empty(), lack); }
  void NeedsPicture(const std::string& name) const { RequireNo(content.LackOfPicture(name)); }
  void NeedsTerm(const std::string& term) const { RequireNo(content.LackOfTerm(term)); }
};

using Rule = std::function<void(const Cell&)>;

// Describes what one table must look like. `leastRows` is passed to ReadTable, while Check
// enforces `mostRows`. The columns are a list and not a map, so a column may appear twice to carry
// two rules, which run in the order written.
struct Table {
  std::string name;
  int leastRows;
  int mostRows;
  std::vector<std::pair<std::string_view, Rule>> columns;
};

// Both ends are allowed.
Rule Between(std::int64_t least, std::int64_t most) {
  return [=](const Cell& cell) {
    const std::int64_t value = cell.row().Integer(cell.column);
    cell.Require(value >= least && value <= most,
                 "must be from " + std::to_string(least) + " to " + std::to_string(most));
  };
}

// In range, and in that order to the row above.
template <typename Order>
Rule Ordered(std::int64_t least, std::int64_t most, const char* problem) {
  // The order is called with this row's value first and the one above second, so std::greater
  // accepts 5 after 3 but not 5 after 5, which std::greater_equal accepts. The first row has
  // nothing above it; testing the index first keeps `index - 1` in range.
  return [=](const Cell& cell) {
    Between(least, most)(cell);
    cell.Require(cell.index == 0 || Order()(cell.row().Integer(cell.column),
                                            cell.rows[cell.index - 1].Integer(cell.column)),
                 problem);
  };
}
Rule Rising(std::int64_t least, std::int64_t most) {
  return Ordered<std::greater<>>(least, most, "must be above the row before");
}
Rule NeverFalling(std::int64_t least, std::int64_t most) {
  return Ordered<std::greater_equal<>>(least, most, "must not be below the row before");
}
Rule Falling(std::int64_t least, std::int64_t most) {
  return Ordered<std::less<>>(least, most, "must be below the row before");
}

// Ties the value to the row's position, so a gap, a repeat or a swapped row is caught. With first
// 10 and step 10, the third row has index 2 and must hold 30.
Rule Counting(int first, int step = 1) {
  return [=](const Cell& cell) {
    const int expected = first + step * cell.index;
    cell.Require(cell.row().Integer(cell.column) == expected,
                 "must be " + std::to_string(expected));
  };
}

// The rule copies the list but not the characters its views point to, so the names must outlive
// the rule.
Rule OneOf(const Names& names) {
  return [=](const Cell& cell) {
    cell.Require(std::ranges::count(names, cell.Text()) > 0, "is not one of its choices");
  };
}

// One of the names, and the column as a whole uses them all.
Rule EachOf(const Names& names) {
  return [=](const Cell& cell) {
    OneOf(names)(cell);
    // The column as a whole is judged once, on the last row, so a name that is not used is
    // reported there. If the last cell is itself not one of the names, the line above has already
    // ended the rule.
    if (cell.index + 1 < std::ssize(cell.rows)) return;
    for (const std::string_view name : names) {
      const auto holdsIt = [&](const TableRow& row) { return row.Text(cell.column) == name; };
      cell.Require(std::ranges::any_of(cell.rows, holdsIt), "never uses " + std::string(name));
    }
  };
}

// Counts the evolved levels from the end, so the plain part may grow without a change here. With
// 12 rows and 5 evolved levels, indexes 0 to 6 need the plain name and 7 to 11 the evolved one.
Rule Looks(std::string_view plain, std::string_view evolved, int evolvedLevels) {
  return [=](const Cell& cell) {
    OneOf({cell.index < std::ssize(cell.rows) - evolvedLevels ? plain : evolved})(cell);
  };
}

void Fraction(const Cell& cell) {
  cell.Require(cell.row().Float(cell.column) > 0, "must be above 0");
}

// Asks for five terms and four pictures, the two poses both as a plain dove and as a mutant. The
// first one lacking ends the rule, so a dove that lacks several shows them one run at a time.
void DoveNeeds(const Cell& cell) {
  const int number = cell.row().Int32(cell.column);
  for (const char* stem : {"둘기", "둘기설명", "변종둘기", "변종설명", "변종능력"}) {
    cell.NeedsTerm(stem + std::to_string(number));
  }
  for (const DovePose pose : {DovePose::kStanding, DovePose::kPecking}) {
    for (const bool mutant : {false, true}) cell.NeedsPicture(DovePicture(number, pose, mutant));
  }
}

// Least and most rows are equal, so the table must hold exactly the doves from `first` to `last`.
// Both rewards come to ten times the dove's number: for dove 61 the expected value is 610,
// whichever number the table starts with.
Table Doves(std::string name, int first, int last, const Names& abilities, int leastValue) {
  constexpr int kBookDiamonds = 10;  // For each level.
  return {std::move(name),
          last - first + 1,
          last - first + 1,
          {{"number", Counting(first)},
           {"number", DoveNeeds},
           {"dove_reward", Counting(kBookDiamonds * first, kBookDiamonds)},
           {"mutant_dove_reward", Counting(kBookDiamonds * first, kBookDiamonds)},
           {"reward_feather", Rising(1, kMost)},
           {"mutant_dove_ability_TYPE", EachOf(abilities)},
           {"mutant_dove_ability_VALUE", Between(leastValue, kMostDiamonds)}}};
}

void BackgroundNeeds(const Cell& cell) {
  const std::string name = cell.Text();
  // Fixes the name of the first row only; later rows pass this line whatever they hold.
  cell.Require(cell.index > 0 || name == "stage1", "must be stage1");
  cell.Require(name.starts_with("bg") || name.starts_with("stage"), "must begin with bg or stage");
  // Looks only at the rows above, so a repeated name is reported once for each later copy and not
  // at its first use.
  for (const TableRow& earlier : cell.rows.first(cell.index)) {
    cell.Require(earlier.Text(cell.column) != name, "is listed twice");
  }
  cell.NeedsPicture("backgrounds/" + name);
  cell.NeedsTerm("배경이름_" + name);
}

// What the value may be depends on the row's condition_type. The purchases have a range, with a
// lower limit for BUY_DIA, and GET_DOVE must name a dove; for other types the value is left
// unchecked.
void BackgroundCondition(const Cell& cell) {
  const std::string type = cell.row().Text("condition_type");
  if (type.starts_with("BUY_")) Between(1, type == "BUY_DIA" ? kMostDiamonds : kMost)(cell);
  if (type != "GET_DOVE") return;
  // Keeps the lookup below in range: the table starts at kFirstSeason2Dove, so that dove is row 0,
  // and a smaller number would give a negative index.
  Between(kFirstSeason2Dove, kLastDove)(cell);
  const TableRow dove =
      ReadTable(cell.content.resources, "doves_season2", kLastDove - MAX_DOVE_COUNT)
          .at(cell.row().Int32(cell.column) - kFirstSeason2Dove);
  // The link must hold from both sides. If the dove's ability value is 3, the background in this
  // row must be stage3.
  cell.Require(
      dove.Text("mutant_dove_ability_TYPE") == "GET_BACKGROUND" &&
          "stage" + dove.Text("mutant_dove_ability_VALUE") == cell.row().Text("sprite_name"),
      "names a dove whose mutant does not grant it");
}

// The members are exactly the backgrounds that bear one word, and no earlier set has them.
void SetMembers(const Cell& cell) {
  const std::vector<std::string> listed = cell.row().Pieces(cell.column);
  // As a set, the list may name its members in any order.
  const std::set members(listed.begin(), listed.end());
  std::map<std::string, std::set<std::string>> byWord;
  for (const TableRow& background : ReadTable(cell.content.resources, "backgrounds")) {
    byWord[background.Text("synergy")].insert(background.Text("sprite_name"));
  }
  // Backgrounds without a word would otherwise form a group of their own, which a row could then
  // list as if it were a set.
  byWord.erase("");
  cell.Require(std::ranges::any_of(byWord, [&](const auto& set) { return set.second == members; }),
               "must list all the backgrounds of one word, and no others");
  for (const TableRow& earlier : cell.rows.first(cell.index)) {
    // One member is enough to compare. A background listed once has one word, so groups do not
    // overlap, and two rows that each hold a full group share either everything or nothing.
    cell.Require(!members.contains(earlier.Pieces(cell.column).front()), "repeats an earlier set");
  }
}

// One term is named after the row's position and two after the cell's text. Moving a row therefore
// changes the first term it needs but not the other two: the top row needs 배경시너지1.
void SetNeeds(const Cell& cell) {
  cell.NeedsTerm("배경시너지" + std::to_string(cell.index + 1));
  for (const char* half : {"0", "1"}) cell.NeedsTerm("배경시너지설명_" + cell.Text() + half);
}

void GuideTarget(const Cell& cell) {
  const std::string kind = cell.row().Text("Quest_Type");
  const std::vector<std::int64_t> values = cell.row().Integers(cell.column);
  // The size is tested first because std::ranges::min must not be given an empty range.
  cell.Require(values.size() == (kind == "BUY_DOVE" ? 2 : 1) && std::ranges::min(values) > 0,
               "must be dove/count for BUY_DOVE, and one number above 0 for other goals");
  const auto rowsOf = [&](const char* table) {
    return std::ssize(ReadTable(cell.content.resources, table));
  };
  constexpr int kSaleLag = 6;  // Dove n is on sale once dove n + 6 is found.
  // A goal must not ask for more than the game holds. The two level goals follow the length of
  // their tables, so adding a row there raises the limit here: 11 capacity levels allow a target
  // of up to 11.
  const std::int64_t most = kind == "DOVEMAXCOUNT_MAX" ? rowsOf("capacity_levels")
                            : kind == "FOOD_LEVEL"     ? rowsOf("food_levels")
                            : kind == "BUY_DOVE"       ? MAX_DOVE_COUNT - kSaleLag
                                                       : MAX_DOVE_COUNT;
  // Bounds the first number alone. In a BUY_DOVE goal of 12/3 the dove 12 is held to the limit,
  // while the count 3 need only be above 0.
  cell.Require(values.front() <= most, "cannot be reached");
}

// Attached to the first weight column but covers the four together. The range check on each comes
// before the sum, since 120, -20, 0 and 0 also add up to 100.
void WhackWeights(const Cell& cell) {
  std::int64_t sum = 0;
  for (const char* column : {"score1_respon", "score2_respon", "score3_respon", "score4_respon"}) {
    // Builds a second Cell for the same row, so a fault is reported under the weight's own column.
    Between(0, 100)({cell.content, cell.rows, cell.index, column});
    sum += cell.row().Integer(column);
  }
  cell.Require(sum == 100, "must add up to 100 with the other weights");
}

// `leastWait` is a second more than all the discounts together.
Table Creature(std::string name, std::string_view plain, std::string_view evolved, int leastWait) {
  // At least six rows, because the last five are the evolved levels and one plain level must
  // remain.
  return {std::move(name),
          6,
          99,
          {{"level", Counting(1)},
           {"name", Looks(plain, evolved, 5)},
           {"diamond_consumption", NeverFalling(1, kMostDiamonds)},
           {"pecking_time_decrease", Falling(leastWait, 3600)}}};
}

// Needs exactly 32 levels. Unlike in Creature, the wait may stay the same from one level to the
// next, and the reward is paid in a single currency.
Table Season2Creature(const std::string& name, Rule looks, int leastWait,
                      std::string_view currency) {
  return {"season2_creature_" + name,
          32,
          32,
          {{"level", Counting(1)},
           {"name", std::move(looks)},
           {"diamond_consumption", NeverFalling(1, kMostDiamonds)},
           {"pecking_time_decrease", Ordered<std::less_equal<>>(leastWait, 3600, "must not rise")},
           {"reward_type", OneOf({currency})},
           {"reward_value", NeverFalling(1, kMostDiamonds)}}};
}

// Levels start at 0, so a row's level equals its index. The price must rise with each row, which
// means that only level 0 can be free. The effect column differs between items, so the caller
// gives both its name and its rule.
Table Season2Item(const std::string& name, std::string_view column, Rule effect,
                  int mostRows = 99) {
  return {"season2_item_" + name,
          1,
          mostRows,
          {{"level", Counting(0)},
           {column, std::move(effect)},
           {"money_type", OneOf({"SILVER_FEATHER", "DIA"})},
           {"money_consumption", Rising(0, kMost)}}};
}

// Does for floats what Falling does for integers, as Ordered compares whole numbers. There is no
// upper limit.
void PeckSeconds(const Cell& cell) {
  Fraction(cell);
  cell.Require(cell.index == 0 ||
                   cell.row().Float(cell.column) < cell.rows[cell.index - 1].Float(cell.column),
               "must be below the row before");
}

void MutantPercent(const Cell& cell) {
  // An exact comparison of floats works here because small whole numbers have exact float values:
  // index 3 needs 3.0.
  cell.Require(cell.row().Float(cell.column) == static_cast<float>(cell.index),
               "must be the level");
}

// Cuts off the last name, so SEASON1 has to stay last in kAbilityNames.
const Names kSeason2Abilities(kAbilityNames.begin(), kAbilityNames.end() - 1);  // All but SEASON1.
const Names kSynergies(kSynergyNames.begin(), kSynergyNames.end());
const Names kGuideGoals{
    "GET_DOVE",   "BUY_DOVE",      "DOVEMAXCOUNT_MAX", "DOVEEATSPEED_LEVEL", "MUTANT_DOVE_COUNT",
    "OPEN_DOGAM", "OPEN_QUEST",    "OPEN_TROPHY",      "FOOD_MAX_LEVEL",     "FOOD_TIME_LEVEL",
    "FOOD_LEVEL", "PLAY_MINIGAME", "USE_BURNING",      "FACTORY_CLEAR"};

// Builds the whole list anew on each call and reads no file while doing so. The order of the
// tables is the order in which their faults are listed.
std::vector<Table> Tables() {
  // Makes a rule that joins the stem and the cell's text: with "dig/block_", a cell of 3 needs
  // art/dig/block_3.svg.
  const auto pictured = [](const char* stem) {
    return [=](const Cell& cell) { cell.NeedsPicture(stem + cell.Text()); };
  };
  // An empty synergy still needs a term, the bare BG. Using &Cell::Text as a rule just reads the
  // column and drops the result, so it sets no demand on the wording.
  return {
      Doves("doves_season1", 1, MAX_DOVE_COUNT, {"SEASON1"}, 0),
      Doves("doves_season2", kFirstSeason2Dove, kLastDove, kSeason2Abilities, 1),
      {"backgrounds",
       20,
       99,
       {{"sprite_name", BackgroundNeeds},
        {"condition_type", EachOf({"NONE", "GET_DOVE", "BUY_SILVER_COIN", "BUY_DIA"})},
        {"condition_value", BackgroundCondition},
        {"synergy", [](const Cell& cell) { cell.NeedsTerm("BG" + cell.Text()); }},
        {"reward_type", OneOf({"NONE", "EAT_SILVER_FEATHER_PLUS"})},
        {"reward_value", Between(0, kMost)}}},
      {"background_synergies",
       8,
       99,
       {{"synergy_type", EachOf(kSynergies)},
        {"synergy_type", SetNeeds},
        {"synergy_value", Between(1, kMostDiamonds)},
        {"background", SetMembers},
        {"price", Between(0, kMost)}}},
      {"capacity_levels",
       11,
       11,
       {{"level", Counting(1)},
        {"possesion_max_increase", Rising(8, 61)},
        {"feather_consumption", Rising(0, kMost)}}},
      {"food_levels",
       2,
       MAX_DOVE_COUNT,
       {{"order", Counting(1)},
        {"order", pictured("food/")},
        {"feather_consumption", Rising(0, kMost)}}},
      Creature("creature_cupid", "큐피트의_화살", "큐피트의_사랑화살", 11),
      Creature("creature_mimic", "다이아_상자", "고급_다이아_상자", 51),
      Creature("creature_beaver", "DJ비버 타임", "DJ비버 쇼타임", 6),
      {"creature_hamster",
       6,
       99,
       {{"level", Counting(1)},
        {"name", Looks("햄스터_매직", "햄스터_매지션", 5)},
        {"diamond_consumption", NeverFalling(1, kMostDiamonds)},
        {"2nd_step_coalescence_probability", Rising(1, 100)}}},
      Season2Creature("larva", Looks("보따리 애벌레", "보따리 왕벌레", 1), 51, "dia"),
      Season2Creature("owl", Looks("아기부엉이", "부엉부엉이", 1), 61, "silver_feather_big"),
      Season2Creature(
          "vulture", [](const Cell& cell) { cell.Require(!cell.Text().empty(), "is empty"); }, 56,
          "golden_feather"),
      Season2Item("dovemaxcount", "values", Rising(2, 61)),
      Season2Item("dovetime", "value_float", PeckSeconds),
      Season2Item("morefeather", "values", Rising(0, kMostDiamonds)),
      Season2Item("mutant", "value_float", MutantPercent),
      Season2Item("dovebuylevel", "values", Counting(kFirstSeason2Dove, 2), 38),
      Season2Item("dovebuylevel_select", "values", Counting(kFirstSeason2Dove)),
      Season2Item("dovebuyupgrade", "values", Counting(0)),
      {"guide_quests",
       40,
       999,
       {{"Quest_Type", EachOf(kGuideGoals)},
        {"Quest_Values", GuideTarget},
        {"Reward", Between(1, kMostDiamonds)},
        {"Announce", &Cell::Text}}},
      {"dig_blocks",
       1,
       8,
       {{"order", Counting(1)}, {"order", pictured("dig/block_")}, {"BRICK_HP", Between(1, 99)}}},
      {"dig_boxes",
       1,
       99,
       {{"reward", OneOf({"golden_feather"})},
        {"count", Between(1, kMostDiamonds)},
        {"percentage", Between(1, 100)}}},
      {"whack_a_dove",
       1,
       99,
       {{"score", Rising(1, 9999)},
        {"stand_up", NeverFalling(2, 9)},
        {"score1_respon", WhackWeights},
        {"thief", Between(0, 9)},
        {"move_timer", Fraction},
        {"response_time", Fraction}}},
  };
}

void Check(const Table& table, const Content& content, Faults& faults) {
  // Each read and each rule gets its own attempt, so one fault does not hide those of other
  // columns or rows. Exceptions other than FatalError pass through.
  const auto attempt = [&faults](const auto& check) {
    try {
      check();
    } catch (const FatalError& error) {
      faults.emplace_back(error.what());
    }
  };
  std::vector<TableRow> rows;
  // If reading fails, `rows` stays empty: the failure is the table's one fault and the loop below
  // does nothing.
  attempt([&] { rows = ReadTable(content.resources, table.name, table.leastRows); });
  for (int index = 0; index < std::ssize(rows); ++index) {
    for (const auto& column : table.columns) {
      const Cell cell{content, rows, index, column.first};
      attempt([&] {
        // With at most 8 rows, index 8 is the ninth and fails here. This repeats for each rule of
        // the extra row, and the rule itself is then not run.
        cell.Require(index < table.mostRows, "is in a row too many");
        column.second(cell);
      });
    }
  }
}

// The treasures have no table.
void CheckTreasures(const Content& content, Faults& faults) {
  constexpr int kTreasures = 9;
  for (int i = 1; i <= kTreasures; ++i) {
    const std::string number = std::to_string(i);
    // Both lacks are worked out before either is reported, so a treasure without picture and term
    // gives two faults, where a rule would stop at the first.
    for (const std::string& lack :
         {content.LackOfPicture("treasures/" + number), content.LackOfTerm("깃털보물" + number)}) {
      if (!lack.empty()) faults.push_back("treasure " + number + " " + lack);
    }
  }
}

}  // namespace

Faults TableFaults(const Resources& resources) {
  Content content{resources, {}};
  for (const char* file : {"locale/ko.json", "locale/en.json"}) {
    // Runs outside Check's attempts, so a FatalError from reading the terms leaves this function
    // instead of joining the list.
    content.termsByFile[file] = resources.ReadTerms(file);
  }
  Faults faults;
  for (const Table& table : Tables()) Check(table, content, faults);
  CheckTreasures(content, faults);
  return faults;
}

// Takes the names from the same list that TableFaults walks, so the two cannot drift apart.
std::vector<std::string> CheckedTables() {
  std::vector<std::string> names;
  for (const Table& table : Tables()) names.push_back(table.name);
  return names;
}

}  // namespace featherfield
