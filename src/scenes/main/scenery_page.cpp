/*
 * Fills the shop's scenery page with music tracks, then backgrounds and, in debug builds, the
 * earlier picture shop. Each section adds a component, binds the buttons to it and leaves it the
 * nodes it needs to show what is owned or chosen. The sections share one list, so the order of the
 * calls is the order down the page. BackgroundList has to be added before the first card, because
 * AddBackground fetches it from the scene.
 */
#include "core/app/data_manager.h"
#include "field/field_manager.h"
#include "scenes/main/main_scene.h"
#include "shop/scenery/background_effects.h"
#include "shop/scenery/background_list.h"
#include "shop/scenery/background_purchase.h"
#include "shop/scenery/bgm_item.h"
#include "shop/scenery/picture_shop.h"

namespace featherfield {
namespace {

constexpr int kColumns = 2;
constexpr float kColumnGap = 14;

void AddHeading(MainScene& scene, ScrollList& list, std::string icon, std::string_view term) {
  Node& row = list.AddRow("Heading", 64);
  Picture(row, std::move(icon), {Left(12, 60), Center(60)});
  Label(row, scene.Term(term), Plain(40).Aligned(Align::kStart), {Stretch(88, 0), Stretch()});
}

// The buy and select buttons take the same place, so one of them has to be hidden at a time; the
// result carries both nodes for that. The price is kOfferDiamonds for every offer made here.
OfferButtons AddOfferButtons(Node& parent, Place place, Action buy, Action select) {
  const PriceButton price = AddPriceButton(parent, "icons/diamond", place, std::move(buy));
  price.price.SetText(std::to_string(kOfferDiamonds));
  Button& choose = TextButton(parent, kWhiteButton, "", place, std::move(select));
  return {price.button.node(), choose.node(), PlateOf(choose), LabelOf(choose)};
}

void AddMusic(MainScene& scene, ScrollList& list) {
  BGMItem& music = scene.Add<BGMItem>();
  AddHeading(scene, list, "icons/music", "배경음악");
  // Tracks are pushed in counting order, so `tracks[num]` is the one whose buttons pass `num`. The
  // same number picks the name: track 0 uses the term "배경음악이름0".
  for (int num = 0; num < BGM_COUNT; ++num) {
    Node& row = Plate(list.AddRow("Track", 144), kCard).node();
    Picture(Plate(row, kTile, {Left(20, 104), Center(104)}).node(), "icons/music", Whole(14));
    Label(row, scene.Term("배경음악이름" + std::to_string(num)), Plain(42).Aligned(Align::kStart),
          {Stretch(148, 350), Stretch(12)});
    music.tracks.push_back(AddOfferButtons(row, {Right(20, 320), Center(kButtonSize)},
                                           BIND(music, BuyBtn, num), BIND(music, SelectBtn, num)));
  }
}

void AddBackground(MainScene& scene, Node& card, const BackgroundData& background) {
  BackgroundList& list = scene.Get<BackgroundList>();
  // Decides the icon alone: every other condition type shows the silver feather, while the caption
  // comes from PriceText.
  const bool costsDiamonds = background.Basic_conditionType == Background_CONDITION_TYPE::BUY_DIA;
  constexpr Place kPicture{Stretch(18), Top(18, 236)};

  Thumbnail(card, background.Picture(), kPicture);
  Label(card, background.Basic_name, Plain(38).Unwrapped(), {Stretch(18), Top(260, 52)});
  // A background without a reward above 0 gets the words for "no effect" in place of its own text.
  Label(card,
        background.Basic_rewardValue > 0 ? background.Basic_rewardEx
                                         : scene.Term("보유 효과") + " " + scene.Term("없음"),
        Plain(29, kDarkLeaf).Unwrapped(), {Stretch(18), Top(310, 42)});

  // The purchase is told by the background's sprite, not by its position in the list, so the cards
  // can be reordered freely.
  Button& button = PushButton(card, kLeafButton, {Stretch(60), Bottom(18, kButtonSize)},
                              BIND(list, Background_Buy, background.Basic_sprite));
  constexpr Place kIcon{Left(22, 60), Center(60, -6)};
  constexpr Place kCaption{Stretch(84, 24), Stretch(6, 18)};
  // Both states of the button are built on its face, with the icon and caption in the same places.
  // `soldOut` comes second and brings its own plate, so it covers `sell` when both are on.
  Node& sell = button.face->AddChild("Sell", Whole());
  Picture(sell, costsDiamonds ? "icons/diamond" : "icons/silver_feather", kIcon);
  Label(sell,
        PriceText(background, scene.hub, scene.root.runtime().localization().CurrentLanguage()),
        Outlined(36), kCaption);
  Node& soldOut = Plate(*button.face, kSunButton).node();
  Picture(soldOut, "icons/check", kIcon);
  Label(soldOut, scene.Term("보유 중"), Plain(36), kCaption);

  // Added last so that it lies over the whole card, the button included. The notice takes the
  // picture's place to stay centred on it.
  Node& cover = Plate(card, kShade).node();
  cover.graphic()->color = kWhite.WithAlpha(0.5f);
  Node& notice = cover.AddChild("Notice", kPicture);
  Picture(notice, "icons/lock", {Center(104), Top(30, 104)});
  Label(notice, scene.Term("시즌 2에서 열려요"), Outlined(34), {Stretch(8), Bottom(30, 56)});
  // The element keeps a pointer to the background's data, not a copy, so that data must outlive
  // the list.
  list.Background_elements.push_back({&background, sell, soldOut, cover});
}

void AddBackgrounds(MainScene& scene, ScrollList& list) {
  scene.Add<BackgroundList>();
  AddHeading(scene, list, "icons/picture", "배경");
  Node* row = nullptr;
  int column = 0;
  for (const auto* background : BackgroundsOnSale(scene.root.runtime().Shared<ScriptBridge>())) {
    // A new row is opened whenever the column wraps to 0: backgrounds 0 and 1 share the first row
    // and number 2 opens the second. With an odd count the last row keeps an empty cell on the
    // right.
    if (column == 0) row = &list.AddRow("Backgrounds", 482);
    AddBackground(scene, Plate(*row, kCard, {Cell(column, kColumns, kColumnGap), Stretch()}).node(),
                  *background);
    column = (column + 1) % kColumns;
  }
}

// Belongs to the earlier picture shop but is built in every build, unlike the shop's own row.
void AddRefundPopup(MainScene& scene, BackGround& shop) {
  const Frame dialog = Dialog(scene.popupCanvas, scene.Term("다이아 환급"), 480);
  Picture(dialog.body, "icons/diamond", {Center(150), Top(10, 150)});
  Label(dialog.body, scene.Term("예전 배경 상점에서 쓴 다이아를 모두 돌려드렸어요."), Plain(38),
        {Stretch(), Stretch(170, 140)});
  DialogButton(dialog, 0, 1, kCreamButton, scene.Term("확인"), BIND(shop, RewardPopUpOff));
  shop.RewardPopUp = dialog.node;
}

void AddPictureShop(MainScene& scene, ScrollList& list, BackGround& shop) {
  const ScriptBridge& bus = scene.root.runtime().Shared<ScriptBridge>();
  for (int i = 0; i < BackGround::kPictureCount; ++i) {
    const auto* background = bus.Basic_GetEvent<RESOURCES___BACKROUND__GET_DATA_FROM_NUMBER>(i);
    // A number for which the bridge has no background adds no picture.
    if (background) shop.bgSpArr_0.push_back(background->Picture());
  }
  // This is the season 1 field's own background, not a copy made for the shop.
  shop.backImage = scene.Get<FieldManager>().FieldOf(SEASON::_1).background;

  AddHeading(scene, list, "icons/settings", "예전 배경 상점");
  Node& row = Plate(list.AddRow("PictureShop", 400), kCard).node();
  shop.preview = Thumbnail(row, shop.bgSpArr_0.front(), {Center(470), Top(18, 236)});
  constexpr Span kArrowHeight = Top(84, kButtonSize);
  RoundButton(row, "icons/arrow_left", {Left(100, kButtonSize), kArrowHeight},
              BIND(shop, BG_Btn, 0));
  RoundButton(row, "icons/arrow_right", {Right(100, kButtonSize), kArrowHeight},
              BIND(shop, BG_Btn, 1));
  shop.buttons = AddOfferButtons(row, {Center(380), Bottom(20, kButtonSize)}, BIND(shop, BuyBtn),
                                 BIND(shop, SelectBtn));
  // The row starts out as owned but not chosen, with the caption for applying the picture.
  shop.buttons.ShowOwned(true);
  shop.buttons.ShowChoice(false, scene.Term("적용하기"));
}

}  // namespace

void BuildSceneryPage(MainScene& scene) {
  scene.hub.backgroundRewards = scene.Add<BackgroundEffects>();
  ScrollList& list = List(*scene.shop.scenery, Whole());
  AddMusic(scene, list);
  AddBackgrounds(scene, list);

  BackGround& pictureShop = scene.Add<BackGround>();
  AddRefundPopup(scene, pictureShop);
  if (scene.Get<DataManager>().isDebugBuild) AddPictureShop(scene, list, pictureShop);
}

}  // namespace featherfield
