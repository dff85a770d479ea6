/*
 * Edits one line of text from each frame's typed events while it has the focus. Update first
 * settles the focus from presses and the back key, then handles the events in order. Changes of
 * text or focus go through Refresh, which rewrites the label.
 */
#include "platform/widgets/text_input.h"

#include <utility>
#include <variant>

#include "platform/scene/runtime.h"

namespace featherfield {
namespace {

constexpr char kCaret = '|';

std::string WithoutLastCharacter(std::string text) {
  // Continuation bytes in UTF-8 have the form 10xxxxxx: for C3 A9 the loop drops A9 and the last
  // step drops C3.
  const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
  while (!text.empty() && continuesCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
  return text;
}

}  // namespace

TextInput::TextInput(Text& label, std::string placeholder)
    : label_(label), placeholder_(std::move(placeholder)) {}

void TextInput::SetText(std::string text) {
  text_ = std::move(text);
  Refresh();
}

void TextInput::OnAdded() {
  node().takesPointer = true;
  Refresh();
}

void TextInput::Update() {
  const InputState& input = runtime().input();
  if (input.pressed) SetFocused(held_);
  if (input.back) SetFocused(false);

  for (const InputEvent& event : runtime().typed()) {
    if (!focused_) return;
    if (const auto* typed = std::get_if<TypedText>(&event)) {
      // Typed text that would pass the limit is refused whole, so that no character is cut in two.
      if (text_.size() + typed->text.size() <= kLongestText) SetText(text_ + typed->text);
    } else if (std::get<Key>(event) == Key::kBackspace) {
      SetText(WithoutLastCharacter(text_));
    } else {
      // Comes before the actions, so that they find the input without focus and its label without
      // the caret.
      SetFocused(false);
      onSubmit.Run();
    }
  }
}

void TextInput::SetFocused(bool focused) {
  focused_ = focused;
  Refresh();
}

void TextInput::Refresh() {
  if (!label_) return;
  label_->SetText(focused_ ? text_ + kCaret : text_.empty() ? placeholder_ : text_);
}

}  // namespace featherfield
