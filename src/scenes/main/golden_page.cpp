/*
 * Fills the golden page of the shop: the balance on top, then a list with the exchange, the
 * awakening and the upgrades, and over everything a cover for the locked state. It also adds the
 * buttons that lead from one field to the other. The builders hand their texts, buttons and covers
 * to GoldItem, FinalDoveExchange and Awakening, which own the behaviour behind them. The page
 * node, the season 2 food text, Item and the ON_OFF__BTNS panel must exist beforehand.
 */
#include "core/tables/dove_data.h"
#include "field/field_manager.h"
#include "scenes/main/main_scene.h"
#include "shop/golden/awakening.h"
#include "shop/golden/final_dove_exchange.h"
#include "shop/golden/gold_item.h"
#include "shop/item.h"

namespace featherfield {
namespace {

// Also decides where the list begins: 14 below the pill, at 92 + 14 = 106.
constexpr float kBalanceHeight = 92;
constexpr Place kOfferPicture{Left(26, 160), Center(160)};
constexpr Place kOfferText{Stretch(206, 282), Stretch(12)};
constexpr Place kOfferButton{Right(20, 250), Center(124)};
constexpr Lettering kOfferLettering = Plain(31, kWhite).Aligned(Align::kStart);

void AddBalance(Node& page, GoldItem& shop) {
  Node& pill = Plate(page, kPill, {Center(400), Top(0, kBalanceHeight)}).node();
  Picture(pill, "icons/gold_feather", {Left(-4, 88), Center(88)});
  shop.goldCountText =
      Label(pill, "", Plain(44, kWhite).Unwrapped(), {Stretch(88, 40), Stretch(6)});
}

// A dark row, to stand out from the upgrades and to carry a text that flashes.
Node& AddOffer(ScrollList& list, std::string name) {
  return Plate(list.AddRow(std::move(name), 190), kPill).node();
}

void AddExchange(MainScene& scene, ScrollList& list) {
  FinalDoveExchange& exchange = scene.Add<FinalDoveExchange>();
  scene.hub.GI = exchange;
  Node& row = AddOffer(list, "Exchange");
  DovePortrait(row, DovePicture(MAX_DOVE_COUNT), kOfferPicture);
  // Left blank here, as the text belongs to FinalDoveExchange through this handle.
  exchange.lastDoveText = Label(row, "", kOfferLettering, kOfferText);
  TextButton(row, kSunButton, scene.Term("교환하기"), kOfferButton, BIND(exchange, LastDoveToGold));
}

void AddAwakening(const MainScene& scene, ScrollList& list, Awakening& awakening) {
  Node& row = AddOffer(list, "Awakening");
  Bob(DovePortrait(row, DovePicture(kFirstSeason2Dove), kOfferPicture).node(), -8, 2.4f);
  Label(row, "<size=41>" + scene.Term("각성") + "</size>\n" + scene.Term("각성 설명"),
        kOfferLettering, kOfferText);
  awakening.Awakning_button = TextButton(row, kAquaButton, scene.Term("각성하기"), kOfferButton,
                                         BIND(awakening, Awakning_Click));
  // Lies exactly over the button and is added after it, so showing or hiding this one node
  // switches between the finished and the open state.
  Node& done = Plate(row, kGreyButton, kOfferButton).node();
  Label(done, scene.Term("각성 완료"), Plain(32, kPlum), {Stretch(12), Stretch(6, 18)});
  awakening.Awakning_doneCover = done;
}

void AddUpgrades(ScrollList& list, GoldItem& shop) {
  // The row is stored under its upgrade and the purchase is a separate argument, so nothing checks
  // that the two belong together. A new line must name the matching method.
  const auto add = [&](GoldUpgrade upgrade, const char* picture, Action buy) {
    shop.RowOf(upgrade) = AddShopRow(list, picture, "icons/gold_feather", std::move(buy));
  };
  // Rows appear in the order of these calls.
  add(GoldUpgrade::kIncome, "icons/feather", BIND(shop, SecondBuyBtn));
  add(GoldUpgrade::kExchangeYield, "icons/gold_feather", BIND(shop, GoldDoubleBuyBtn));
  add(GoldUpgrade::kDiamondDoubling, "icons/diamond", BIND(shop, DiaDoubleBuyBtn));
  add(GoldUpgrade::kDoveDiscount, "icons/sale", BIND(shop, BuyPriceSaleBtn));
  add(GoldUpgrade::kChestWait, "creatures/chest_idle_0", BIND(shop, MimicCooltimeBtn));
  add(GoldUpgrade::kHamsterChance, "creatures/hamster_idle_0", BIND(shop, HamsterPercentBtn));
}

// The caller adds this last, so it covers the balance and the list. Awakening receives the node as
// Awakning_tapCover.
Node& AddCover(const MainScene& scene, Node& page) {
  Node& cover = Solid(page, kSand).node();
  Node& card = Plate(cover, kCard).node().AddChild("Notice", Centered(860, 760));
  // Black at 0.3 opacity leaves just the dove's shape, faint enough for the lock in front of it to
  // stand out.
  DovePortrait(card, DovePicture(MAX_DOVE_COUNT), {Center(360), Top(0, 360)}).color =
      Color::Hex(0).WithAlpha(0.3f);
  // The feather and the moon stand 290 to either side of the middle, and their different last
  // values, 2.2 and 2.8, keep them from bobbing in step.
  Bob(Picture(card, "icons/gold_feather", {Center(130, -290), Top(130, 130)}).node(), -16, 2.2f);
  Bob(Picture(card, "icons/moon", {Center(130, 290), Top(130, 130)}).node(), -16, 2.8f);
  Picture(card, "icons/lock", {Center(120, 130), Top(250, 120)});
  Label(card, scene.Term("황금 상점 잠김"), Plain(50), {Stretch(), Top(410, 80)});
  Label(card, scene.Term("황금 상점 잠김 설명"), Plain(36, kPlum), {Stretch(), Top(500, 240)});
  return cover;
}

// Each field shows the way to the other.
Node& AddFieldSwitch(MainScene& scene) {
  FieldManager& fields = scene.Get<FieldManager>();
  Node& place = scene.Panel(PANEL_NAME::ON_OFF__BTNS)
                    ->AddChild("FieldSwitch", {Right(268, 112), Bottom(kTabBarHeight + 20, 112)});
  const auto add = [&](SEASON from, const char* icon, const char* to) {
    // The button is shown in the season it leads away from: the moon is seen on the season 1 field
    // and passes "_2". Both buttons fill the same place, which works because OnlyIn never shows
    // them together.
    const Action go = BIND(fields, Basic_ActiveField_WithAnimation, to);
    scene.OnlyIn(from, RoundButton(place, icon, Whole(), go).node());
  };
  add(SEASON::_1, "icons/moon", "_2");
  add(SEASON::_2, "icons/sun", "_1");
  return place;
}

}  // namespace

void BuildGoldenPage(MainScene& scene) {
  Node& page = *scene.shop.golden;
  GoldItem& shop = scene.Add<GoldItem>();
  Awakening& awakening = scene.Add<Awakening>();
  // This is the count on the season 2 food button, made by BuildFoodButton; running before that
  // would copy an empty handle.
  shop.Season2_goldText = scene.season2FoodText;
  // Brings the page's texts up to date each time Item reports that it is shown.
  scene.Get<Item>().onShown.Add(BIND(shop, GoldShopTextUpdate));

  AddBalance(page, shop);
  ScrollList& list = List(page, {Stretch(), Stretch(kBalanceHeight + 14, 0)});
  AddExchange(scene, list);
  AddAwakening(scene, list, awakening);
  AddUpgrades(list, shop);
  awakening.Awakning_tapCover = AddCover(scene, page);
  awakening.Awakning_fieldButton = AddFieldSwitch(scene);
}

}  // namespace featherfield
