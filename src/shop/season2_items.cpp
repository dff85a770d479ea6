/*
 * Sells the season-2 upgrades for silver feathers and draws their rows. A purchase runs through
 * Buy, which pays, saves the new level, applies it to the hub and then redraws the rows. Level
 * reads the save each time, so a level must be stored before anything is applied or drawn from it.
 * The selector sells nothing: it stores an offset from the first season-2 dove, bounded by the
 * level of DOVEBUYLEVEL.
 */
#include "shop/season2_items.h"

#include <algorithm>

#include "core/hub/prefs.h"
#include "core/numbers/count_text.h"
#include "core/tables/resources_manager.h"
#include "field/doves/dove_eat.h"
#include "field/food/season2_food.h"

namespace featherfield {
namespace {

using enum SEASON2_ITEMS;

constexpr int kMutantPerMillePerLevel = 5;
constexpr int kDovesPerLevel = 2;  // Of DOVEBUYLEVEL.
constexpr int kFirstRequiredDove = 67;

struct RowTerms {
  const char* title;
  const char* description;
};

// By item. The selector is no upgrade.
constexpr auto kUpgradeTerms = std::to_array<RowTerms>({
    {"둘기 최대치 증가", "최대 개채 수가 증가한다."},
    {"쪼는 시간 감소", "초 마다 쪼아댄다."},
    {"은빛 깃털 획득량 증가", "만큼 은빛 깃털 획득량이 증가한다."},
    {"변종둘기 획득 확률 증가", "만큼 증가한다."},
    {"시험용 업그레이드", "아무 효과가 없다."},
    {"구매 업그레이드", "최소 단계를 다음과 같이 제한한다"},
});

}  // namespace

int Season2Items::Level(SEASON2_ITEMS item) const { return RM().Season2Item(item).Level(store()); }

bool Season2Items::IsTop(SEASON2_ITEMS item) const {
  // Levels count from 0, so a table of 5 rows has its top at level 4.
  return Level(item) == RM().Season2Item(item).Basic_datasCount() - 1;
}

void Season2Items::Season2Item_Start() {
  Apply(MUTANT);  // The field reads the other levels itself.
  Season2Item_OnEnable();
}

void Season2Items::Season2Item_OnEnable() {
  for (const SEASON2_ITEMS item : {DOVEMAXCOUNT, DOVETIME, MOREFEATHER, MUTANT, DOVEBUYUPGRADE}) {
    ShowUpgrade(item);
  }
  LevelSetting();
}

// Redraws what hangs on the level of DOVEBUYLEVEL or on the doves found so far.
void Season2Items::LevelSetting() {
  ShowUpgrade(DOVEBUYLEVEL);
  ShowBlock();
  ShowSelector();
}

void Season2Items::Buy(SEASON2_ITEMS item) {
  // Must come before the price is read, since the top level has no row after it.
  if (IsTop(item)) return;
  const int next = Level(item) + 1;
  const std::int64_t price = RM().Season2Item(item).Basic_GetData(next).Basic_moneyValue;
  if (!PF().PayFeathers(kSilverFeathers, price)) return;
  store().SetAndSave(LevelKey(item), next);
  Apply(item);
  PF().SM->BuyBTN();
  Season2Item_OnEnable();
}

void Season2Items::Apply(SEASON2_ITEMS item) {
  Prefs& hub = PF();
  switch (item) {
    case DOVEMAXCOUNT: hub.DoveCountText(); break;
    case DOVETIME:
      hub.Season2_SettingEatSpeed();
      hub.SecondText();
      break;
    case MOREFEATHER: RecountIncome(hub, SEASON::_2); break;
    case MUTANT:
      // Set from the level and not added to, so applying it again does no harm: level 3 gives 15.
      hub.Season2Dove_mutantPer_AddUpgrade = kMutantPerMillePerLevel * Level(item);
      break;
    case DOVEBUYUPGRADE:
    case DOVEBUYLEVEL:
    case DOVEBUYLEVEL_SELECT: break;
  }
}

void Season2Items::Season2Item_DoveBuyLevel_Select(bool IsNext) {
  // An offset, as the save holds it. With DOVEBUYLEVEL at 2 it runs from 0 to 4, and a step past
  // either end stays at that end.
  const int choice = ChosenSeason2Dove(store(), RM()) - kFirstSeason2Dove + (IsNext ? 1 : -1);
  store().Set(LevelKey(DOVEBUYLEVEL_SELECT),
              std::clamp(choice, 0, kDovesPerLevel * Level(DOVEBUYLEVEL)));
  bus().Basic_GetEvent<GOLD_ITEM___GOLD_COUNT_CREATE>();
  ShowSelector();
}

std::string Season2Items::Effect(SEASON2_ITEMS item, int level) const {
  const Season2Item_CsvData& row = RM().Season2Item(item).Basic_GetData(level);
  switch (item) {
    case DOVETIME: return OneDecimalText(row.Basic_float, ShownLanguage()) + Localize("초");
    case MOREFEATHER: return PercentText(std::to_string(row.Basic_GetValue(0)), ShownLanguage());
    // The text reads the table while Apply computes from kMutantPerMillePerLevel, so the two have
    // to change together.
    case MUTANT:
      return PercentText(ShortestText(row.Basic_float, ShownLanguage()), ShownLanguage());
    case DOVEBUYLEVEL:
      return std::to_string(kFirstSeason2Dove + kDovesPerLevel * level) + Localize("단계");
    default: return std::to_string(row.Basic_GetValue(0));
  }
}

void Season2Items::ShowUpgrade(SEASON2_ITEMS item) {
  const ShopCard& row = RowOf(item);
  const int level = Level(item);
  std::string figures = (item == DOVEBUYLEVEL ? Localize("최대") + " " : "") + Effect(item, level);
  if (IsTop(item)) {
    row.ShowTopLevel();
  } else {
    // Below the top the row shows both effects, the present one and the one for sale.
    figures += " -> " + Effect(item, level + 1);
    const std::int64_t price = RM().Season2Item(item).Basic_GetData(level + 1).Basic_moneyValue;
    row.ShowPrice(PF().StringUnit(price, true));
  }
  const RowTerms& terms = kUpgradeTerms.at(static_cast<std::size_t>(item));
  row.ShowText(Localize(terms.title), figures + "\n" + Localize(terms.description));
  // The player sees levels counted from 1, the save counts from 0.
  row.ShowLevel(level + 1);
}

void Season2Items::ShowBlock() {
  // Level 0 asks for dove 67 and level 3 for dove 73. At the top nothing is left to block.
  const int required = kFirstRequiredDove + kDovesPerLevel * Level(DOVEBUYLEVEL);
  Img_Block->SetActive(!IsTop(DOVEBUYLEVEL) && !store().Get(kDoveFound(required)));
  Txt_Explain->SetText(
      FillIn(Localize("단계 둘기가 필요합니다."), "dove", std::to_string(required)));
}

void Season2Items::ShowSelector() {
  const ShopCard& row = RowOf(DOVEBUYLEVEL_SELECT);
  const int dove = ChosenSeason2Dove(store(), RM());
  row.cover->SetActive(Level(DOVEBUYLEVEL) > 0);
  row.picture->picture = DovePicture(dove);
  // Doves are numbered from 1 but looked up from 0, so dove 67 is entry 66.
  row.ShowText(RM().Dove_GetDove(dove - 1).Basic_name, Localize("황금깃털로 부를 둘기"));
  row.price->SetText(std::to_string(dove));
}

}  // namespace featherfield
