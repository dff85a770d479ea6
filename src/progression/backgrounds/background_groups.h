#pragma once

#include <string>
#include <vector>

#include "core/tables/background_data.h"
#include "platform/scene/node.h"

namespace featherfield {

class SaveStore;

// A set of backgrounds, or all those that are in none.
struct BackgroundGroup {
  std::string name;
  std::string explanation;
  std::vector<const BackgroundData*> members;
};

// Those without a set come first. The sets follow as their first member is met, going through the
// table once for each way of getting a background.
std::vector<BackgroundGroup> GroupBackgrounds(Runtime& runtime);

// What lies over a background's picture in a collection.
struct BackgroundBadges {
  Handle<Node> LockThis;
  Handle<Node> NowUseSeason1;
  Handle<Node> NowUseSeason2;

  // At most one of them. A background on both fields counts as season 1's.
  void ShowFor(const std::string& name, const SaveStore& store) const;
};

}  // namespace featherfield
