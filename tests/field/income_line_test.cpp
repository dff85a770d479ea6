#include <fstream>
#include <functional>
#include <sstream>

#include "field/creatures/creature_table.h"
#include "online/online_keys.h"
#include "support/field_journey.h"

namespace featherfield {
namespace {

constexpr int kLongAgo = 100'000;  // Seconds counted: more than any cool-down.
constexpr double kMeasuredSeconds = 150;

class IncomeLine : public FieldJourney {
 protected:
  // The amount after the colon: "12K 345" is 12,345.
  std::int64_t Shown() {
    const std::string& line = hub().secondText->text();
    std::istringstream words(line.substr(line.find(':') + 1));
    std::int64_t amount = 0;
    for (std::string word; words >> word;) {
      amount += std::stoll(word) * (word.back() == 'K' ? 1'000 : 1);
    }
    return amount;
  }
};

// The line is a promise about the counter, so it is held against the counter's own rise over a
// few minutes of play, with the doves' pecks spread across a cycle as a field's usually are.
TEST_F(IncomeLine, SaysWhatTheCounterEarnsInEveryStateOfTheField) {
  const struct {
    const char* state;
    float peckSeconds;
    int dove;
    std::function<void()> enter;
  } cases[] = {
      {"first peck speed", 3, 30, [] {}},
      {"top peck speed", 1, 30, [] {}},
      {"beaver time", 3, 30,
       [&] {
         hub().beaverTimePlus = kLongAgo;
         store().Set(kBeaverLevel, 1);
         store().Set(kBeaverSeconds, kLongAgo);
         WaitUntil([&] { return hub().beaverHamster; });
       }},
      {"doubling advert", 1, 30,
       [&] {
         Tap("DiaMarketActivePanel");
         Tap("CoinDoubleBtn");
       }},
      {"night field", 3, kFirstSeason2Dove + 20, [&] { Show(SEASON::_2); }},
      {"night field, doubling advert", 3, kFirstSeason2Dove + 20,
       [&] {
         Show(SEASON::_2);
         Tap("DiaMarketActivePanel");
         Tap("SilverCoinDoubleBtn");
       }},
  };
  std::ofstream(options.dataFolder / "settings.json") << R"({"adverts": {"placeholder": false}})";
  PrepareSeason2Open();
  store().Set(kFeatherTextsOn, false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    // Each state starts from an empty field with no beaver and no advert.
    store().Set(kPeckSeconds, c.peckSeconds);
    store().Set(kDovesOnField(c.dove), 0);
    store().Set(kBeaverLevel, 0);
    for (const int advert : {0, 5}) store().Set(kAdvertRunning(advert), false);
    ComeBack();
    for (int dove = 0; dove < 10; ++dove) {
      AddDove(c.dove);
      Wait(0.37);
    }
    c.enter();
    Wait(10);  // Every dove is into the new pace.

    const SaveKey<std::int64_t>& counter = c.dove < kFirstSeason2Dove ? kFeathers : kSilverFeathers;
    const std::int64_t shown = Shown();
    const std::int64_t before = store().Get(counter);
    Wait(kMeasuredSeconds);
    const double perSecond = static_cast<double>(store().Get(counter) - before) / kMeasuredSeconds;
    EXPECT_NEAR(static_cast<double>(shown), perSecond, perSecond / 100) << hub().secondText->text();
  }
}

}  // namespace
}  // namespace featherfield
