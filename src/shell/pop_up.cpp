#include "shell/pop_up.h"

#include "platform/scene/view.h"

namespace featherfield {
namespace {

constexpr float kGrowSeconds = 0.25f;

ScrollList* ListIn(const Node& node) {
  if (auto* list = node.Get<ScrollList>()) return list;
  for (const auto& child : node.children()) {
    if (ScrollList* list = ListIn(*child)) return list;
  }
  return nullptr;
}

}  // namespace

const PopUp* PopUp::Frontmost(Runtime& runtime) {
  const View view(runtime);
  for (auto item = view.items().rbegin(); item != view.items().rend(); ++item) {
    for (const Node* node = item->node; node; node = node->parent()) {
      if (const auto* popup = node->Get<PopUp>()) return popup;
    }
  }
  return nullptr;
}

void PopUp::Awake() {
  if (ScrollList* list = ListIn(*card_)) scrollRect = *list;
  card_->scale = {};
}

void PopUp::OnEnable() {
  // A list that is still growing would take a short drag for a flick.
  ScrollRectControl(false);
  card_->KillTweens();
  card_->Animate().ScaleTo(1, kGrowSeconds, Ease::kOutCubic).Then(*this, [this] {
    ScrollRectControl(true);
  });
}

// Unseen, but a popup that is shown again at once grows from where it has got to.
void PopUp::OnDisable() {
  card_->KillTweens();
  card_->Animate().ScaleTo(0, kGrowSeconds);
}

void PopUp::ScrollRectControl(bool inertia) {
  if (scrollRect) scrollRect->inertia = inertia;
}

}  // namespace featherfield
