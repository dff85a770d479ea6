#include "core/tables/csv_reader.h"

#include <gmock/gmock.h>

namespace featherfield {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

// Picks the 64-bit integer kind explicitly, so that a whole number is not mistaken for a float of
// the same value.
CsvCell Whole(std::int64_t value) { return value; }

TEST(CsvReader, DecidesACellsKindFromItsText) {
  // Three kinds are expected: integer, float and text. "1,5" loses its comma and becomes 15, and
  // 10000000000000000000 is beyond the 64-bit range and becomes a float. Near misses such as 1e
  // and 0x10 stay text.
  const std::pair<std::string, CsvCell> cases[] = {
      {"5", Whole(5)},
      {" +7 ", Whole(7)},
      {R"("-3")", Whole(-3)},
      {"-9223372036854775808", Whole(INT64_MIN)},
      {"5.0", 5.0f},
      {"-.5", -0.5f},
      {"2E-1", 0.2f},
      {R"("1,5")", 15.0f},
      {"10000000000000000000", 1e19f},
      {"", ""},
      {"word ", "word "},
      {R"(a\b)", "ab"},
      {R"("""a,b""")", "a,b"},
      {"10/20", "10/20"},
      {"+-5", "+-5"},
      {"1e", "1e"},
      {"0x10", "0x10"},
      {"inf", "inf"},
      {"nan", "nan"},
  };
  for (const auto& [text, value] : cases) {
    EXPECT_EQ(CSVReader::Read("key,cell\n\nx," + text).at(0).cells.at("cell"), value) << text;
  }
}

TEST(CsvReader, NeverTakesTheFirstTwoLinesForRows) {
  for (const char* text : {"", "a,b", "a,b\n", "a,b\n1,2", "a,b\r\n1,2\r\n"}) {
    EXPECT_THAT(CSVReader::Read(text), IsEmpty()) << text;
  }
}

TEST(CsvReader, CountsMixedLineEndsAndSkipsRowsWithNoFirstCell) {
  const auto line = [](int number) { return Field(&CsvRow::line, number); };
  EXPECT_THAT(CSVReader::Read("a,b\r\nnotes\n\r1\r\r2\n,9\n\"\",3\n"),
              ElementsAre(line(3), line(5), line(7)));
}

TEST(CsvReader, FitsRowsToTheHeaderAsItIsWritten) {
  const std::vector<CsvRow> rows = CSVReader::Read("a,\"b\",a\n\n1,2,3,4\n5");
  // Of two columns with the same name the later wins, so a is 3. The header's quotes stay part of
  // the name, and the fourth cell has no column and is dropped.
  EXPECT_THAT(rows.at(0).cells, UnorderedElementsAre(Pair("a", Whole(3)), Pair("\"b\"", Whole(2))));
  // A short row has no entries for the columns it does not reach.
  EXPECT_THAT(rows.at(1).cells, ElementsAre(Pair("a", Whole(5))));
}

TEST(CsvReader, AnUnclosedQuoteJoinsTheCellsBeforeIt) {
  // The comma before the stray quote counts as quoted and does not split, while the one after it
  // does.
  EXPECT_THAT(CSVReader::Read("a,b\n\nx,y\",z").at(0).cells,
              UnorderedElementsAre(Pair("a", CsvCell("x,y")), Pair("b", CsvCell("z"))));
}

}  // namespace
}  // namespace featherfield
