/*
 * Builds three prompts of one pattern: a dove's portrait, a text, a button that declines and one
 * that accepts. Declining goes to Panels and accepting to Review, which also opens the links of
 * the game buttons on two of the prompts. The finished popups are shared with both Review and
 * GameManager, and GameManager also gets the watch that tells whether a popup is in front. Panels
 * and GameManager are fetched, so they must be in the scene beforehand.
 */
#include "core/app/game_manager.h"
#include "core/tables/dove_data.h"
#include "online/review.h"
#include "scenes/main/main_scene.h"
#include "shell/panels.h"
#include "shell/pop_up.h"

namespace featherfield {
namespace {

constexpr float kPromptHeight = 600;
constexpr float kGamesRowHeight = 130;

// The wording is looked up from `stem`: "리뷰" leads to the terms "리뷰_제목", "리뷰_설명" and "리뷰_버튼", so a
// new prompt needs all three.
Frame AddPrompt(MainScene& scene, PANEL_NAME name, const std::string& stem, int dove, float height,
                Action decline, Action accept) {
  const Frame prompt = scene.AddPopup(name, stem + "_제목", height);
  Node& tile = Plate(prompt.body, kTile, {Center(240), Top(10, 240)}).node();
  Bob(DovePortrait(tile, DovePicture(dove), Whole(10)).node(), -8, 1.2f);
  Label(prompt.body, scene.Term(stem + "_설명"), Plain(36), {Stretch(10), Top(264, 190)});
  DialogButton(prompt, 0, 2, kCreamButton, scene.Term("괜찮아요"), std::move(decline));
  DialogButton(prompt, 1, 2, kLeafButton, scene.Term(stem + "_버튼"), std::move(accept));
  return prompt;
}

// One of the maker's other games, which a dove stands for.
void AddGame(const Frame& prompt, int index, int count, int dove, Action open) {
  // The row spans 460 to 580 down the body, just under the text, which ends at 264 + 190 = 454.
  // Prompts with games are therefore made taller by kGamesRowHeight.
  const Button& button = PushButton(prompt.body, kCreamButton,
                                    {Cell(index, count, 12), Top(460, 120)}, std::move(open));
  DovePortrait(*button.face, DovePicture(dove), {Center(96), Top(6, 96)});
  Picture(*button.face, "icons/link", {Right(6, 34), Top(6, 34)});
}

// What a prompt that falls due waits behind: any popup, the first-run gift or another prompt.
class FrontPopupWatch : public Component, public PopupWatch {
 public:
  bool IsPopupInFront() const override { return PopUp::Frontmost(runtime()) != nullptr; }
};

}  // namespace

void BuildPrompts(MainScene& scene) {
  Review& review = scene.Add<Review>();
  Panels& panels = scene.Get<Panels>();

  const Frame rating = AddPrompt(scene, PANEL_NAME::POP_UP__REVIEW, "리뷰", 22, kPromptHeight,
                                 BIND(panels, ReviewPanelActiveFalse), BIND(review, ReviewReward));

  const Frame social =
      AddPrompt(scene, PANEL_NAME::POP_UP__FACE_BOOK, "소셜", 4, kPromptHeight + kGamesRowHeight,
                BIND(panels, FaceBookPanelActiveFalse), BIND(review, GoodReWard));
  review.dia = Picture(social.body, "icons/diamond", {Center(110, 210), Top(50, 110)}).node();
  // A child of the diamond, so it moves and hides with it. The amount comes from Review's own
  // constant, which keeps the text in step with it.
  Label(*review.dia, "+" + std::to_string(Review::kSocialPageDiamonds), Outlined(44),
        {Stretch(-20), Bottom(-50, 56)});
  constexpr std::array kPromotedDoves{26, 29, 38};
  // Link numbers start at 1 and follow the array: dove 26 opens link 1, dove 29 link 2 and dove 38
  // link 3. Reordering the doves changes which link each one opens.
  for (int i = 0; i < std::ssize(kPromotedDoves); ++i) {
    AddGame(social, i, kPromotedDoves.size(), kPromotedDoves[i],
            BIND(review, CrossPromoLink, i + 1));
  }

  const Frame promotion =
      AddPrompt(scene, PANEL_NAME::POP_UP__GLIMMOR, "추천", 30, kPromptHeight + kGamesRowHeight,
                BIND(panels, GlimmorPanelActiveFalse), BIND(review, GlimmorReWard));
  constexpr std::array kOtherDoves{8, 11, 14, 17, 25, 49};
  for (int i = 0; i < std::ssize(kOtherDoves); ++i) {
    AddGame(promotion, i, kOtherDoves.size(), kOtherDoves[i], BIND(review, OtherGameLink, i + 1));
  }

  GameManager& manager = scene.Get<GameManager>();
  manager.reviewPanel = review.reviewPanel = rating.node;
  manager.goodPanel = review.goodPanel = social.node;
  manager.glimmorPanel = review.glimmorPanel = promotion.node;
  manager.popups = scene.Add<FrontPopupWatch>();
}

}  // namespace featherfield
