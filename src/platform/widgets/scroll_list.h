#pragma once

#include "platform/scene/node.h"
#include "platform/scene/pointer_target.h"

namespace featherfield {

// Rows that scroll up and down inside its node's rectangle. Hidden rows leave no gap, and rows out
// of sight are not drawn.
class ScrollList : public ScrollArea {
 public:
  explicit ScrollList(float rowGap = 0, int columnCount = 1)
      : gap_(rowGap), columns_(columnCount) {}

  bool inertia = true;  // It glides on after a flick.

  // With several columns this is one cell, and a line is as high as its highest.
  Node& AddRow(std::string name, float height);
  Node& content() const { return *content_; }

  // How far it is scrolled down, in canvas pixels.
  float offset() const { return offset_; }
  void ScrollTo(float offset);

  bool IsRushing() const override;
  bool Grab() override;
  void Drag(float distance) override;
  void LetGo() override { held_ = false; }
  void Wheel(float steps) override;

 private:
  void OnAdded() override;
  void OnEnable() override;
  void Update() override;
  void ArrangeRows();
  // Unlike ScrollTo, lets a glide go on.
  void MoveTo(float offset);

  float gap_;
  int columns_;
  Node* content_ = nullptr;  // A child of its own node.
  float height_ = 0;
  float offset_ = 0;
  float speed_ = 0;    // Canvas pixels a second.
  float dragged_ = 0;  // In this frame.
  bool held_ = false;
};

}  // namespace featherfield
