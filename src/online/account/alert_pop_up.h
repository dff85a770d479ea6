#pragma once

#include <functional>
#include <string>

#include "platform/scene/node.h"
#include "platform/widgets/text.h"

namespace featherfield {

// The question or message of the online screens. Each showing replaces the one before, with its
// actions, and grows in anew. Every button hides it before it acts.
class AlertPopUp : public Component {
 public:
  Handle<Text> _alertContentText;
  Handle<Node> _yesButton;
  Handle<Node> _closeButton;
  Handle<Node> _okButton;

  // The actions may touch only what lives as long as the popup does.
  void Ask(std::string text, std::function<void()> yes, std::function<void()> no = {});
  void Tell(std::string text);
  bool IsShown() const { return node().activeSelf(); }
  bool IsAsking() const { return IsShown() && _yesButton->activeSelf(); }
  // Tells the message, for as long as the popup is there to tell it.
  std::function<void(std::string)> Teller();

  void OnYesButtonClick() { Answer(yes_); }
  void OnAlertPopUpCloseBtnClick() { Answer(no_); }
  void OnAnyButtonClick() { node().SetActive(false); }

 private:
  void Show(std::string text, bool isQuestion);
  // Takes a copy, since the action may ask the next question.
  void Answer(std::function<void()> action);

  std::function<void()> yes_;
  std::function<void()> no_;
};

}  // namespace featherfield
