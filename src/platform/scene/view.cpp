/*
 * Flattens the node tree into one list, back to front, which painting walks forwards and the
 * pointer walks backwards. The constructors do all of it: CollectLayers gathers sprites and
 * canvases, Build sorts them, and AddWidgets unrolls each canvas into its widgets. Transforms,
 * opacity and clips are settled on the way down, so a node that moves afterwards needs a new View.
 */
#include "platform/scene/view.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "platform/scene/collider.h"
#include "platform/scene/runtime.h"
#include "platform/services/renderer.h"

namespace featherfield {
namespace {

constexpr Color kLetterbox = Color::Hex(0x2b222a);

bool IsHidden(const Node& node) {
  return !node.activeSelf() || node.opacity <= 0 || node.scale.x == 0 || node.scale.y == 0;
}

// One ignoring ancestor is enough. Sprites need this walk up the tree, while widgets get the same
// answer handed down by AddWidgets.
bool IgnoresPointer(const Node* node) {
  return node && (node->ignoresPointer || IgnoresPointer(node->parent()));
}

template <typename T>
T* NearestRunning(Node* node) {
  for (; node; node = node->parent()) {
    if (T* found = node->Get<T>(); found && found->IsRunning()) return found;
  }
  return nullptr;
}

}  // namespace

View::View(Runtime& runtime) : runtime_(runtime) { Build(); }

View::View(Runtime& runtime, const Node& shownAnyway)
    : runtime_(runtime), shownAnyway_(&shownAnyway) {
  Build();
}

void View::Build() {
  CollectLayers(runtime_.root(), runtime_.WorldToWindow(), 1);
  // False sorts before true, so a sprite of order 50 still lies under a screen canvas of order 0.
  // The sort must be stable: layers with equal keys keep their tree order.
  std::ranges::stable_sort(
      layers_, {}, [](const Layer& layer) { return std::pair(layer.overWorld, layer.order); });
  for (const Layer& layer : layers_) {
    if (layer.top.node->space() == Node::Space::kInherited) {
      items_.push_back(layer.top);
    } else {
      AddWidgets(layer.top);
    }
  }
}

bool View::Hides(const Node& node) const {
  // Waives only the active flag, and only for this one node: a hidden ancestor still ends the walk
  // before it is reached.
  if (&node == shownAnyway_) return node.opacity <= 0 || node.scale.x == 0 || node.scale.y == 0;
  return IsHidden(node);
}

void View::CollectLayers(Node& node, const Transform& parentToWindow, float opacity) {
  if (Hides(node)) return;
  const Viewport& viewport = runtime_.viewport();
  // The empty size and the false at the end are what sprites and world canvases keep, so no widget
  // of a world canvas takes the pointer.
  Item item{&node, parentToWindow * node.ToParent({}), {}, opacity * node.opacity, viewport.Area(),
            false};

  switch (node.space()) {
    case Node::Space::kScreenCanvas:
      // A screen canvas drops the transform of its ancestors but keeps their opacity: 0.5 above a
      // canvas of 0.5 gives 0.25.
      item.toWindow = viewport.CanvasToWindow();
      item.size = viewport.canvasSize;
      item.takesPointer = !node.ignoresPointer;
      layers_.push_back({true, node.canvasOrder(), item});
      break;
    case Node::Space::kWorldCanvas: layers_.push_back({false, node.canvasOrder(), item}); break;
    case Node::Space::kInherited:
      if (node.graphic()) {
        layers_.push_back({false, node.graphic()->sortingOrder, item});
        // Only the stored copy is scaled to picture pixels. The children below go on from the
        // unscaled transform, or the factor would pile up with depth.
        layers_.back().top.toWindow = item.toWindow * kPixelsToUnits;
      }
      for (const auto& child : node.children()) CollectLayers(*child, item.toWindow, item.opacity);
      break;
  }
}

// On the way down, `takesPointer` says whether the pointer reaches this far.
void View::AddWidgets(const Item& item) {
  const Node& node = *item.node;
  // An item without a size has no rectangle to test, so it counts as in sight and its children are
  // still visited.
  const bool inSight = item.size.x <= 0 || item.size.y <= 0 || !item.VisibleArea().Empty();
  // A row that has scrolled out of its list is skipped with all that is in it. Elsewhere a child
  // may reach onto the screen from a parent that is off it.
  if (!inSight && item.clip != runtime_.viewport().Area()) return;
  if (inSight && (node.graphic() || node.takesPointer)) {
    items_.push_back(item);
    // Narrows the stored copy alone. The children inherit from `item`, so a button works inside a
    // panel that takes no pointer itself.
    items_.back().takesPointer = item.takesPointer && node.takesPointer;
  }

  // VisibleArea is already cut by the clip from above, so nested clips can only shrink.
  const Rect clip = node.clipsChildren ? item.VisibleArea() : item.clip;
  for (const auto& child : node.children()) {
    if (Hides(*child)) continue;
    const Item below{child.get(),
                     item.toWindow * child->ToParent(item.size),
                     child->place.Size(item.size),
                     item.opacity * child->opacity,
                     clip,
                     item.takesPointer && !child->ignoresPointer};
    AddWidgets(below);
  }
}

// Widgets come first, then colliders in the world. A point outside the viewport gives an empty hit
// with `onField` false, unlike a bare spot inside it.
View::Hit View::HitAt(Vec2 windowPoint) const {
  if (!runtime_.viewport().Area().Contains(windowPoint)) return {};
  for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
    if (item->takesPointer && item->VisibleArea().Contains(windowPoint)) return HitOn(*item->node);
  }
  for (Collider* thing :
       Collider::OverlapCircle(runtime_, runtime_.WindowToWorld(windowPoint), 0)) {
    if (!IgnoresPointer(&thing->node())) return {.target = thing, .onField = true};
  }
  return {.onField = true};
}

View::Hit View::HitOn(Node& widget) {
  return {&widget, NearestRunning<PointerTarget>(&widget), NearestRunning<ScrollArea>(&widget)};
}

void View::Paint() const {
  Renderer& renderer = runtime_.services().renderer;
  renderer.BeginFrame(kLetterbox, runtime_.viewport().scale);
  Rect clip;
  for (const Item& item : items_) {
    Graphic* graphic = item.node->graphic();
    if (!graphic || !graphic->enabled() || graphic->color.a <= 0) continue;
    // Stores the new clip and compares the old one with it, so a run of items that share a clip
    // sets it once.
    if (std::exchange(clip, item.clip) != item.clip) renderer.SetClip(clip);
    graphic->Draw({renderer, item.toWindow, item.size, item.opacity});
  }
}

// Begins no frame, so nothing is cleared. In a View made without `shownAnyway` no node passes
// isInside, and nothing is drawn.
void View::Prepare() const {
  Renderer& renderer = runtime_.services().renderer;
  const auto isInside = [this](const Node* node) {
    for (; node; node = node->parent()) {
      if (node == shownAnyway_) return true;
    }
    return false;
  };
  for (const Item& item : items_) {
    Graphic* graphic = item.node->graphic();
    if (!graphic || !graphic->enabled() || graphic->color.a <= 0 || !isInside(item.node)) continue;
    renderer.SetClip(item.clip);
    graphic->Draw({renderer, item.toWindow, item.size, item.opacity});
  }
}

}  // namespace featherfield
