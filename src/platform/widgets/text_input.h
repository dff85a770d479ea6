#pragma once

#include <cstddef>
#include <string>

#include "platform/scene/pointer_target.h"
#include "platform/widgets/text.h"

namespace featherfield {

// One line that the player types. A tap on its node gives it the keyboard; Enter, the back key or a
// press anywhere else takes it away.
class TextInput : public PointerTarget {
 public:
  static constexpr std::size_t kLongestText = 64;  // In bytes.

  // `label` shows the text, and `placeholder` while there is none.
  TextInput(Text& label, std::string placeholder);

  Actions onSubmit;  // Enter was pressed.

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  bool focused() const { return focused_; }

  void ShowHeld(bool held) override { held_ = held; }

 private:
  void OnAdded() override;
  void Update() override;
  void OnDisable() override { SetFocused(false); }

  void SetFocused(bool focused);
  void Refresh();

  Handle<Text> label_;
  std::string placeholder_;
  std::string text_;
  bool focused_ = false;
  bool held_ = false;
};

}  // namespace featherfield
