#pragma once

#include <vector>

#include "platform/widgets/image.h"
#include "platform/widgets/scroll_list.h"

namespace featherfield {

// Lets a list's pictures appear a few in each frame as their rows come into view. A picture is
// rasterised when it is first drawn, and a screenful of them at once would stall that frame.
class PictureQueue : public Component {
 public:
  PictureQueue(ScrollList& list, int perFrame) : list_(list), perFrame_(perFrame) {}

  // Holds back a picture that lies somewhere in `row`.
  void Add(Node& row, Image& picture);

 private:
  struct Waiting {
    Handle<Node> row;
    Handle<Image> picture;
  };

  void Update() override;

  Handle<ScrollList> list_;
  int perFrame_;
  float lastScale_ = -1;
  std::vector<Waiting> waiting_;
};

// A queue on the list's own node, so that it rests while the list is hidden.
inline PictureQueue& QueuePictures(ScrollList& list, int perFrame) {
  return list.node().Add<PictureQueue>(list, perFrame);
}

}  // namespace featherfield
