/*
 * Builds the diamond shop: a scrolling list of offers, and signs on the fields for the offers that
 * double feathers. Offers pairs pictures with the shop's actions, and AddOffer turns an entry into
 * a row, storing its widgets in the record that the shop keeps for that group. From then on the
 * shop can change the rows through those records without searching the scene. The advert service
 * belongs to the run and not to the scene, so it is looked up before it is made.
 */
#include "online/adverts/ad_mob.h"
#include "online/adverts/ads_helper.h"
#include "scenes/main/main_scene.h"

namespace featherfield {
namespace {

// Describes one row of the shop; the group is also the key to the record that holds the row's
// widgets.
struct Offer {
  UI_TYPE group;
  const char* picture;
  Action take;
  // Picks the button's color, icon and caption. What a press does depends on `take` alone.
  bool forAdvert = false;
  SEASON doubles = SEASON::NONE;  // The field whose feathers it doubles.
};

std::vector<Offer> Offers(AdsHelper& shop) {
  using enum UI_TYPE;
  return {
      {FREE_DIA, "icons/gift", BIND(shop, OnFreeDiaBtnClick)},
      {ADS_DIA, "icons/diamond", BIND(shop, AdDiaBtn), true},
      {DOUBLE_COIN, "icons/feather", BIND(shop, CoinDoubleBtn), true, SEASON::_1},
      {DOUBLE_SILVER_COIN, "icons/silver_feather", BIND(shop, SilverCoinDoubleBtn), true,
       SEASON::_2},
      {FOOD_INFINITY, "icons/infinity", BIND(shop, OnAdFoodBtnClick)},
  };
}

// Has the food row shown afresh whenever the panel is enabled.
class DiamondShopPanel : public GameComponent {
  void OnEnable() override { Instance<AdsHelper>()->ShowFoodRow(); }
};

// The first main scene of the run makes the service, and the later ones find it.
AdMob& AdvertServiceOfTheRun(Node& root) {
  // Taken by reference, so the assignment below fills the runtime's own slot rather than a local
  // copy.
  Handle<AdMob>& service = root.runtime().Instance<AdMob>();
  if (!service) service = root.AddChild("AdMob").Add<AdMob>();
  return *service;
}

// Shows a sign on the doubled field and returns its empty second label, for the shop to write in.
// The holder covers the whole canvas, so it must ignore the pointer or it could take presses meant
// for the field.
Text& AddSign(MainScene& scene, const Offer& offer) {
  Node& holder = scene.OnlyIn(offer.doubles, scene.fieldCanvas.AddChild("Doubled", Whole()));
  holder.ignoresPointer = true;
  Node& sign = Plate(holder, kPill, {Left(24, 280), Bottom(kTabBarHeight + 164, 72)}).node();
  Pulse(Picture(sign, offer.picture, {Left(14, 56), Center(56)}).node(), 1.12f, 0.9f);
  Label(sign, scene.Term("2배"), Plain(34, kSun).Unwrapped(), {Left(72, 68), Stretch(6)});
  return Label(sign, "", Plain(32, kWhite).Unwrapped(), {Stretch(140, 20), Stretch(6)});
}

Node& AddSeason2Cover(MainScene& scene, Node& row) {
  Node& cover = Plate(row, kGreyButton).node();
  Picture(cover, "icons/lock", {Left(48, 110), Center(110, -6)});
  Label(cover, scene.Term("시즌 2가 열리면 은빛 깃털도 2배로!"), Plain(36, kPlum),
        {Stretch(190, 40), Stretch(12, 24)});
  return cover;
}

void AddOffer(MainScene& scene, ScrollList& list, const Offer& offer, AdsHelper_UI& ui) {
  Node& row = list.AddRow("Row", 226);
  Plate(row, kCard);
  Node& tile = Plate(row, kTile, {Left(20, 166), Center(166)}).node();
  Picture(tile, offer.picture, Whole(22));
  ui.row = row;
  ui.caption = Label(row, "", Plain(30).Aligned(Align::kStart), {Stretch(206, 232), Stretch(12)});

  Node& slot = row.AddChild("Take", {Right(20, 200), Center(150)});
  ui.Basic_btn = PushButton(slot, offer.forAdvert ? kAquaButton : kLeafButton, Whole(), offer.take);
  Node& face = *ui.Basic_btn->face;
  Picture(face, offer.forAdvert ? "icons/advert" : "icons/gift", {Center(68), Top(14, 68)});
  Label(face, scene.Term(offer.forAdvert ? "시청하기" : "무료 받기"), Outlined(32).Unwrapped(),
        {Stretch(10), Bottom(20, 46)});
  // Shares the slot with the button and starts hidden. Its label is kept as Basic_btn2, through
  // which the shop can reach the plate.
  Node& lock = Plate(slot, kGreyButton).node();
  lock.SetActive(false);
  ui.Basic_btn2 = Label(lock, "", Plain(32, kPlum), {Stretch(10), Stretch(6, 18)});

  // Plain offers end here, with neither sign nor cover set, so code that uses those handles has to
  // allow for empty ones. Season 1's doubling gets a sign; season 2's gets a sign and a cover.
  if (offer.doubles == SEASON::NONE) return;
  Label(tile, scene.Term("2배"), Outlined(40, kSun), {Right(6, 84), Bottom(4, 54)});
  ui.sign = AddSign(scene, offer);
  if (offer.doubles == SEASON::_2) ui.Basic_cover = AddSeason2Cover(scene, row);
}

}  // namespace

void BuildDiamondShop(MainScene& scene) {
  // Sits on the runtime's root, so the hub of a later scene is given the same service again.
  scene.hub.AD = AdvertServiceOfTheRun(scene.root);
  AdsHelper& shop = scene.Add<AdsHelper>();
  scene.hub.UA = shop;

  const Frame panel = scene.AddPanel(PANEL_NAME::DIA_MARKET, "다이아 상점");
  KeepShort(panel, *scene.Panel(PANEL_NAME::BACK_ARROW));
  shop.shopPanel = panel.node;
  panel.node.Add<DiamondShopPanel>();
  ScrollList& list = List(panel.body, Whole());
  for (const Offer& offer : Offers(shop)) {
    AddOffer(scene, list, offer, shop.Basic_GetUis(offer.group));
  }
  // Has to follow the loop: AddOffer is what sets the free offer's button, to whose face the
  // second mark is attached. The first mark is on the shop's tab.
  shop.Basic_freediaAlerts = {scene.TabOf(PANEL_NAME::DIA_MARKET).mark,
                              RedMark(*shop.Basic_GetUis(UI_TYPE::FREE_DIA).Basic_btn->face)};
}

}  // namespace featherfield
