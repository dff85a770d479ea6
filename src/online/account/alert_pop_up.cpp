/*
 * Shows one popup either as a question with two actions or as a plain message.
 */
#include "online/account/alert_pop_up.h"

#include <utility>

namespace featherfield {

void AlertPopUp::Ask(std::string text, std::function<void()> yes, std::function<void()> no) {
  yes_ = std::move(yes);
  no_ = std::move(no);
  Show(std::move(text), true);
}

void AlertPopUp::Tell(std::string text) {
  yes_ = no_ = nullptr;
  Show(std::move(text), false);
}

std::function<void(std::string)> AlertPopUp::Teller() {
  // The function may outlive the popup; its handle is then empty and the message is dropped.
  return [self = Handle<AlertPopUp>(this)](std::string text) {
    if (self) self->Tell(std::move(text));
  };
}

void AlertPopUp::Show(std::string text, bool isQuestion) {
  node().SetActive(false);
  _alertContentText->SetText(std::move(text));
  _yesButton->SetActive(isQuestion);
  _closeButton->SetActive(isQuestion);
  _okButton->SetActive(!isQuestion);
  node().SetActive(true);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the action may replace itself.
void AlertPopUp::Answer(std::function<void()> action) {
  // Hiding comes first, or it would also hide a question that the action asks.
  OnAnyButtonClick();
  if (action) action();
}

}  // namespace featherfield
