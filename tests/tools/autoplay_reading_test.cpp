/*
 * Checks how the autoplayer turns what it sees on a screen into numbers, offers and buttons. The
 * screens are built by hand, so no game runs here: each test fills in texts or buttons and
 * compares what the readers make of them. Much of it is about near misses, where a text looks like
 * a number or a name but must not be taken for one.
 */
#include "autoplay/reading.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

namespace featherfield {
namespace {

// The texts keep the order given here, which matters to the readers: a price, for one, is found
// after its label.
Screen WithTexts(std::vector<std::string> texts) {
  Screen screen;
  for (std::string& text : texts) screen.texts.push_back({std::move(text), true});
  return screen;
}

TEST(AutoplayReading, ReadsCountsAsTheGameWritesThem) {
  // Units add up, so "1M\n234K" is 1,000,000 + 234,000. The whole text must be a number, and one
  // too large for 64 bits gives nothing instead of wrapping round.
  const struct {
    const char* text;
    std::optional<std::int64_t> count;
  } cases[] = {
      {"999", 999},
      {"1K 500", 1'500},
      {"1M\n234K", 1'234'000},
      {"3B\n180M", 3'180'000'000},
      {"5T", 5'000'000'000'000},
      {"1,149", 1'149},
      {"20,405", 20'405},
      {" 12 ", 12},
      {"", std::nullopt},
      {"+5", std::nullopt},
      {"Lv.1", std::nullopt},
      {"12 apples", std::nullopt},
      {"1,", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const auto& [text, count] : cases) EXPECT_EQ(ReadCount(text), count) << text;
}

TEST(AutoplayReading, ReadsTheFlockWithItsBonus) {
  using Read = std::optional<std::pair<std::int64_t, std::int64_t>>;
  // The bonus counts towards the room: "25 / 53+8" is 25 of 61. The spaces round the slash are
  // required.
  const struct {
    const char* text;
    Read flock;
  } cases[] = {
      {"3 / 8", std::pair{3, 8}},
      {"25 / 53+8", std::pair{25, 61}},
      {"1 / 10 + 0", std::pair{1, 10}},
      {"1K 116 / 30", std::pair{1'116, 30}},
      {"3/8", std::nullopt},
      {"Visits: 1 / 15", std::nullopt},
  };
  for (const auto& [text, flock] : cases) {
    const std::optional<Fraction> read = ReadFraction(text);
    // As a pair, both numbers and the case of no fraction at all are compared in one step.
    EXPECT_EQ(read ? Read(std::pair{read->have, read->of}) : std::nullopt, flock) << text;
  }
}

TEST(AutoplayReading, FindsTheTopCountersBehindWhateverIsOpen) {
  // A quest row ("30 / 30") and the food stock come before and after the counters.
  const Screen screen = WithTexts(
      {"Throw food", "30 / 30", "+5", "1K\n98", "1,100", "2 / 8+1", "Upgrades", "(1 / 5)"});
  // "30 / 30" is a fraction too, but must not pass for the flock. The feathers are 1,000 + 98, and
  // the flock has room for 8 + 1.
  const std::optional<Counters> counters = ReadCounters(screen);
  ASSERT_TRUE(counters);
  EXPECT_EQ(counters->feathers, 1'098);
  EXPECT_EQ(counters->diamonds, 1'100);
  EXPECT_EQ(counters->flock.have, 2);
  EXPECT_EQ(counters->flock.of, 9);
  const std::optional<Fraction> stock = ReadFoodStock(screen);
  ASSERT_TRUE(stock);
  EXPECT_EQ(stock->have, 1);
  EXPECT_EQ(stock->of, 5);
  // Without the feathers and diamonds, a lone fraction is not enough.
  EXPECT_FALSE(ReadCounters(WithTexts({"Throw food", "30 / 30"})));
}

TEST(AutoplayReading, TakesEachOfferAtThePriceBelowItsLabel) {
  const Screen screen = WithTexts({"Lv.1", "Bigger flock\n8 -> 12\nMore doves fit.", "20", "Lv.1",
                                   "Better food\n1 -> 2\nFiner doves hatch.", "1K 500",
                                   "Better food 2\n1 -> 2 ~17\nSkips the lowest doves.", "50",
                                   "Automatic feeder\n15s apart", "Max level"});
  // "Better food" also begins the label "Better food 2", yet each must get its own price. "Max
  // level" is no price, so four labels give three offers.
  const std::vector<Offer> offers =
      ReadOffers(screen, {"Bigger flock", "Better food", "Better food 2", "Automatic feeder"});
  ASSERT_EQ(offers.size(), 3u);
  EXPECT_EQ(offers[0].label, "Bigger flock");
  EXPECT_EQ(offers[0].price, 20);
  EXPECT_EQ(offers[1].label, "Better food");
  EXPECT_EQ(offers[1].price, 1'500);
  EXPECT_EQ(offers[2].label, "Better food 2");
  EXPECT_EQ(offers[2].price, 50);
}

TEST(AutoplayReading, ReadsTheChallengesBarAndWhatATapGathers) {
  // The flock counter "10" and the hint come first; the dove list is one text of several lines.
  const Screen screen =
      WithTexts({"Tap like mad,\nor press and hold!", "10", "1,100", "Stage 3", "8123/16900",
                 "23.1s left", "\nFeathers per tap: 1K 250\n\n8. Chef X2\n"});
  const std::optional<Fraction> bar = ReadGauge(screen);
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->have, 8'123);
  EXPECT_EQ(bar->of, 16'900);
  // The number ends with its line, although the dove list follows in the same text.
  EXPECT_EQ(ReadCountAfter(screen, "Feathers per tap: "), 1'250);
  // A fraction with spaces is a counter, not a gauge; a bar of nothing is no bar.
  EXPECT_FALSE(ReadGauge(WithTexts({"3 / 8", "0/0", "a/b"})));
  EXPECT_FALSE(ReadCountAfter(screen, "Stages cleared: "));
}

TEST(AutoplayReading, FindsButtonsByActionAndDovesByName) {
  Screen screen;
  screen.buttons = {{"DoveCreate:12", {1, 2}}, {"DoveCreate:1", {3, 4}}, {"Food_ButtonUp", {5, 6}}};
  ASSERT_TRUE(FindButton(screen, "DoveCreate:1"));
  // "DoveCreate:12" comes first and starts the same, but is not the button asked for. Without an
  // argument, the first button of that action is taken.
  EXPECT_EQ(FindButton(screen, "DoveCreate:1")->point, (Vec2{3, 4}));
  EXPECT_EQ(FindButton(screen, "DoveCreate")->point, (Vec2{1, 2}));
  // A name has to end at the colon or at its own end, so "Food_ButtonUp" does not match.
  EXPECT_FALSE(FindButton(screen, "Food_Button"));
  EXPECT_EQ(FindButtons(screen, "DoveCreate:").size(), 2u);
  EXPECT_EQ(DoveLevel("DOVE7"), 7);
  EXPECT_EQ(DoveLevel("DOVE140"), 140);
  EXPECT_EQ(DoveLevel("DOVE"), std::nullopt);
  EXPECT_EQ(DoveLevel("EGG"), std::nullopt);
  EXPECT_EQ(DoveLevel("DOVE7a"), std::nullopt);
}

}  // namespace
}  // namespace featherfield
