#pragma once

#include <vector>

#include "platform/base/geometry.h"

namespace featherfield {

class Node;
class PointerTarget;
class Runtime;
class ScrollArea;

// What is on screen at this moment, back to front. Drawing and the pointer both go by it, so what
// is seen is what is tapped. It holds plain pointers: make one, use it and let it go.
class View {
 public:
  // A node that draws or takes the pointer.
  struct Item {
    Node* node;
    Transform toWindow;  // From canvas pixels about its centre.
    Vec2 size;
    float opacity;
    Rect clip;
    bool takesPointer;

    // The part of its rectangle that shows, in window pixels.
    Rect VisibleArea() const { return toWindow.Bounds(size).Intersection(clip); }
  };

  // What a press at one point would reach.
  struct Hit {
    Node* widget = nullptr;  // The topmost widget there.
    PointerTarget* target = nullptr;
    ScrollArea* scroll = nullptr;
    bool onField = false;  // Inside the canvas, and under no widget.
  };

  explicit View(Runtime& runtime);
  // As though `shownAnyway`, which may be hidden, were shown.
  View(Runtime& runtime, const Node& shownAnyway);

  const std::vector<Item>& items() const { return items_; }
  Hit HitAt(Vec2 windowPoint) const;
  // What a press reaches where that widget is the topmost.
  static Hit HitOn(Node& widget);
  void Paint() const;
  // Draws what is in `shownAnyway` and nothing else, onto whatever is there: for a renderer that
  // is preparing.
  void Prepare() const;

 private:
  // Something with a sorting order of its own: a sprite or a whole canvas.
  struct Layer {
    bool overWorld;
    int order;
    Item top;
  };

  void Build();
  bool Hides(const Node& node) const;
  void CollectLayers(Node& node, const Transform& parentToWindow, float opacity);
  void AddWidgets(const Item& item);

  Runtime& runtime_;
  const Node* shownAnyway_ = nullptr;
  std::vector<Layer> layers_;
  std::vector<Item> items_;
};

}  // namespace featherfield
