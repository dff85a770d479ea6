/*
 * Stacks short notices and plays a typing demonstration. Each notice makes a card from the prefab,
 * joins the end of the list, has the whole list laid out again and starts a routine that waits,
 * folds the card and destroys it. A card that is disabled takes itself out of the list.
 */
#include "shell/development/notice_manager.h"

#include <utility>

#include "core/tables/dove_data.h"
#include "platform/base/log.h"
#include "platform/widgets/utf8.h"

namespace featherfield {
namespace {

constexpr float kStaySeconds = 1;
constexpr float kFoldSeconds = 0.3f;
constexpr float kRankHeight = 130;
constexpr float kRankShrink = 0.05f;
constexpr float kLetterSeconds = 0.04f;

}  // namespace

void NoticePanel::SetInfo(std::string words, std::string picture) {
  text->SetText(std::move(words));
  image->picture = std::move(picture);
}

void NoticePanel::OnDisable() {
  if (const Handle<NoticeManager>& manager = Instance<NoticeManager>()) {
    std::erase_if(manager->noticeList,
                  [this](const Handle<NoticePanel>& card) { return !card || &*card == this; });
  }
}

void NoticeManager::Notice(std::string text, std::string picture) {
  Node& card = noticePrefab(*noticeParent);
  NoticePanel& panel = *card.Get<NoticePanel>();
  panel.SetInfo(std::move(text), std::move(picture));
  noticeList.emplace_back(panel);
  UpdateNotice1();
  // Started on the manager, so a card that the layout hides is still destroyed when its time
  // comes.
  StartRoutine(FoldAway(card));
}

Vec2 NoticeManager::GetPos(int rank) { return {0, -kRankHeight * static_cast<float>(rank)}; }

Vec2 NoticeManager::GetScale(int rank) {
  return Uniform(1 - kRankShrink * static_cast<float>(rank));
}

void NoticeManager::UpdateNotice1() {
  Log("noticeList " + std::to_string(noticeList.size()));
  // Ranks run down from the oldest: of six cards the first gets 5 and is hidden, the last gets 0.
  // Rank 2 stands at -260 with scale 0.9.
  int rank = static_cast<int>(noticeList.size());
  // A copy, since a card that is hidden leaves the list.
  for (const Handle<NoticePanel>& panel : std::vector(noticeList)) {
    --rank;
    Node& card = panel->node();
    card.position = GetPos(rank);
    card.scale = GetScale(rank);
    card.SetActive(rank < maxSize);
  }
}

Routine NoticeManager::FoldAway(Handle<Node> card) {
  co_await RealSeconds(kStaySeconds);
  for (float t = 0; card && t < 1;
       t += static_cast<float>(runtime().time().realDelta) / kFoldSeconds) {
    card->opacity = 1 - Eased(Ease::kOutQuad, t);
    // Taken from the width each frame, since a new notice may rescale the card while it folds.
    card->scale.y = card->scale.x * card->opacity;
    co_await NextFrame();
  }
  if (card) card->Destroy();
}

void NoticeManager::NoticeTest() {
  testNotices_ = testNotices_ % MAX_DOVE_COUNT + 1;
  Notice(Localize("개발_알림") + " " + std::to_string(testNotices_), DovePicture(testNotices_));
}

void NoticeManager::TextTest() {
  const std::string line = Localize("개발_타자 문장");
  std::string whole = line + "\n" + line + "\n" + line;
  // True means that typing was under way; the exchange has already cleared the flag, which the
  // stopped routine no longer can.
  if (std::exchange(isText, !isText)) {
    StopRoutine(typing_);
    testText->SetText(std::move(whole));
  } else {
    typing_ = StartRoutine(Type(std::move(whole)));
  }
}

// Taken by value, since `rest` looks into it across the waits, after the caller has gone.
Routine NoticeManager::Type(std::string whole) {
  testText->SetText("");
  for (std::string_view rest = whole; !rest.empty();) {
    co_await Seconds(kLetterSeconds);
    TakeCharacter(rest);
    testText->SetText(whole.substr(0, whole.size() - rest.size()));
  }
  isText = false;
}

}  // namespace featherfield
