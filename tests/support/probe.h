#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "platform/scene/node.h"

namespace featherfield {

// What happened, in order, as words between spaces.
class Diary {
 public:
  void Note(const std::string& word) { text_ += (text_.empty() ? "" : " ") + word; }
  // Everything since the last call.
  std::string Take() { return std::exchange(text_, {}); }

 private:
  std::string text_;
};

// Notes each moment of its life as "node.moment", and then does what it was given for that moment.
class Probe : public Component {
 public:
  using Reactions = std::map<std::string, std::function<void(Probe&)>>;

  explicit Probe(Diary& diary, Reactions reactions = {})
      : diary_(diary), reactions_(std::move(reactions)) {}

 private:
  void Awake() override { Live("awake"); }
  void OnEnable() override { Live("enable"); }
  void Start() override { Live("start"); }
  void Update() override { Live("update"); }
  void OnDisable() override { Live("disable"); }
  void OnPause() override { Live("pause"); }
  void OnQuit() override { Live("quit"); }
  void OnDestroy() override { Live("destroy"); }

  void Live(const std::string& moment) {
    diary_.Note(node().name + "." + moment);
    if (const auto found = reactions_.find(moment); found != reactions_.end()) found->second(*this);
  }

  Diary& diary_;
  Reactions reactions_;
};

}  // namespace featherfield
