/*
 * Turns a creature's table into levels, prices and card texts. The rows are kept in the order they
 * are read, so index 0 is level 1 and the number of rows is the top level, while level 0 stands
 * for an unhired creature and has no row. What differs between the creatures, such as table, save
 * key, evolved name and wordings, sits in one constant list that the other methods look up.
 */
#include "field/creatures/creature_table.h"

#include <algorithm>
#include <string_view>

#include "core/numbers/count_text.h"
#include "core/tables/table.h"
#include "platform/services/localization.h"
#include "platform/services/save_store.h"

namespace featherfield {
namespace {

// What a card says below its title at one stage of the creature's career.
struct Wording {
  bool saysEvery;  // "마다" follows the value, with whatever space the language puts before it.
  std::string_view sentence;
};

struct Species {
  std::string_view table;
  SaveKey<int> levelKey;
  std::string_view evolvedName;
  std::string_view title;
  Wording unhired;
  Wording rising;
  Wording top;
};

// By Creature.
constexpr Species kSpecies[] = {
    {"creature_cupid", kCupidLevel, "큐피트의_사랑화살", "큐피트의 화살",
     Wording{true, "더 빠르게 자동으로 합친다."}, Wording{false, "더 빠르게 자동으로 합친다."},
     Wording{false, "더 빠르게 자동으로 합친다."}},
    {"creature_mimic", kMimicLevel, "고급_다이아_상자", "다이아 상자",
     Wording{true, "다이아를 얻을 수 있다."}, Wording{false, "봉인해제 시간이 감소된다."},
     Wording{true, "봉인 해제된다."}},
    {"creature_beaver", kBeaverLevel, "DJ비버 쇼타임", "DJ비버 타임",
     Wording{true, "비버타임동안 쪼는시간 감소"}, Wording{true, "비버타임동안 쪼는시간 감소"},
     Wording{true, "비버타임동안 쪼는시간 감소"}},
    {"creature_hamster", kHamsterLevel, "햄스터_매지션", "햄스터 매직",
     Wording{false, "확률로 합칠때 2단계 상승"}, Wording{false, "2단계 합체할 확률이 늘어난다."},
     Wording{false, "2단계 합체할 확률이 늘어난다."}},
};

// The enum's value is the index, so the list must keep the enum's order: kBeaver is 2 and finds
// the third entry.
const Species& SpeciesOf(Creature creature) { return kSpecies[static_cast<int>(creature)]; }

// The first of the two columns that the row has wins, and a row with neither gives 0.
int ValueOf(const TableRow& row) {
  for (const char* column : {"pecking_time_decrease", "2nd_step_coalescence_probability"}) {
    if (row.Find(column)) return row.Int32(column);
  }
  return 0;
}

}  // namespace

CreatureTable::CreatureTable(Creature creature, const Resources& resources) : creature_(creature) {
  for (const TableRow& row : ReadTable(resources, SpeciesOf(creature).table)) {
    rows_.push_back({row.Text("name"), row.Int32("diamond_consumption"), ValueOf(row)});
  }
}

const SaveKey<int>& CreatureTable::LevelKey() const { return SpeciesOf(creature_).levelKey; }

int CreatureTable::Level(const SaveStore& store) const {
  // Only the answer is clamped and the store stays as it is: with 10 rows, a stored 12 reads as 10
  // and a stored -1 as 0.
  return std::clamp(store.Get(LevelKey()), 0, TopLevel());
}

bool CreatureTable::IsEvolved(int level) const {
  // Level 0 has to be ruled out first, since Row(0) would throw.
  return level > 0 && Row(level).Basic_name == SpeciesOf(creature_).evolvedName;
}

std::string CreatureTable::Title(int level, Localization& words) const {
  return (IsEvolved(level) ? "[" + words.Translate("진화") + "] " : "") +
         words.Translate(SpeciesOf(creature_).title);
}

std::string CreatureTable::Description(int level, Localization& words) const {
  const Species& species = SpeciesOf(creature_);
  const auto value = [&](int of) {
    const std::string figure = std::to_string(Row(of).Basic_time);
    return creature_ == Creature::kHamster ? PercentText(figure, words.CurrentLanguage())
                                           : figure + words.Translate("초");
  };
  const bool isRising = level > 0 && level < TopLevel();
  const Wording& wording = isRising ? species.rising : level == 0 ? species.unhired : species.top;

  // An unhired creature shows the value of level 1, which is what hiring brings. A rising one
  // shows two: at level 3, with 50 in row 3 and 45 in row 4, the line reads 50 -> 45, each with
  // its unit.
  std::string text = value(std::max(level, 1));
  if (isRising) text += " -> " + value(level + 1);
  if (wording.saysEvery) text += words.Translate("마다");
  return text + "\n" + words.Translate(wording.sentence);
}

}  // namespace featherfield
