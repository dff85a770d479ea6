/*
 * Works out what a player could see and touch by building a View of the current scene and probing
 * it. Buttons and lists share Reachable, which cuts away whatever covers a widget and then
 * confirms a point with HitAt. Colliders are probed at a few fixed points instead, and texts are
 * judged by their clipping and colour alone. Each call builds its own View, so a result describes
 * the moment of the call.
 */
#include "playtest/screen.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/scene/collider.h"
#include "platform/scene/runtime.h"
#include "platform/scene/view.h"
#include "platform/widgets/text.h"

namespace featherfield {
namespace {

Vec2 WholePixel(Vec2 point) { return {std::round(point.x), std::round(point.y)}; }

// Replaces the pieces with what `cover` leaves of them.
void CutOut(std::vector<Rect>& pieces, const Rect& cover) {
  std::vector<Rect> left;
  for (const Rect& piece : pieces) {
    const Rect hole = piece.Intersection(cover);
    if (hole.Empty()) {
      left.push_back(piece);
      continue;
    }
    // The strips above and below the hole take the full width, and those beside it only its
    // height, so none overlap. A hole of x 4 to 6, y 2 to 5 in a 10 by 10 piece leaves y 0 to 2
    // and y 5 to 10 at full width, then x 0 to 4 and x 6 to 10 between them.
    for (const Rect& side :
         {Rect{piece.min, {piece.max.x, hole.min.y}}, Rect{{piece.min.x, hole.max.y}, piece.max},
          Rect{{piece.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
          Rect{{hole.max.x, hole.min.y}, {piece.max.x, hole.max.y}}}) {
      if (!side.Empty()) left.push_back(side);
    }
  }
  pieces = std::move(left);
}

// Every T that the pointer can reach, with a point well inside what is uncovered of it.
template <typename T>
std::vector<std::pair<T*, Vec2>> Reachable(const View& view, T* View::Hit::*reached) {
  struct Widget {
    Rect area;
    T* owner;
  };
  std::vector<Widget> widgets;
  for (const View::Item& item : view.items()) {
    // A widget with no owner of type T is kept as well, since it can still cover others.
    if (item.takesPointer)
      widgets.push_back({item.VisibleArea(), View::HitOn(*item.node).*reached});
  }

  std::vector<std::pair<T*, Vec2>> found;
  for (auto widget = widgets.begin(); widget != widgets.end(); ++widget) {
    T* const owner = widget->owner;
    // An owner may have several widgets. Once one of them has given a point the rest are skipped;
    // until then each is tried in turn.
    if (!owner || std::ranges::count(found, owner, &std::pair<T*, Vec2>::first) > 0) continue;

    std::vector<Rect> pieces{widget->area};
    for (auto above = widget + 1; above != widgets.end() && !pieces.empty(); ++above) {
      // Later items lie in front. Widgets of the same owner do not hide each other, because a
      // press on either reaches that owner.
      if (above->owner != owner && above->area.Overlaps(widget->area)) CutOut(pieces, above->area);
    }
    // Sorts by the shorter side, largest first: a 20 by 20 piece comes before a strip of 100 by 4,
    // whose centre is close to an edge.
    std::ranges::stable_sort(pieces, std::greater(), [](const Rect& piece) {
      return std::min(piece.Size().x, piece.Size().y);
    });
    for (const Rect& piece : pieces) {
      const Vec2 point = WholePixel(piece.Center());
      // HitAt has the last word, as rounding can move the centre of a thin piece outside it.
      if (view.HitAt(point).*reached != owner) continue;
      found.emplace_back(owner, point);
      break;
    }
  }
  return found;
}

std::string_view ActionOf(const PointerTarget& target) {
  // The first of click, release and press that has a name gives the button its name.
  for (const Actions* actions : {&target.onClick, &target.onRelease, &target.onPress}) {
    if (!actions->Name().empty()) return actions->Name();
  }
  return {};
}

// Its centre if a press there reaches it, else such a point nearer its rim. One that lies exactly
// under another is still reported, at its centre.
std::optional<Vec2> PointOn(const Collider& collider, const View& view, Runtime& runtime) {
  // Offsets are fractions of the radius. The diagonal ones are about 0.85 long, so every try stays
  // inside the circle.
  constexpr Vec2 kTries[] = {{0, 0},       {0, 0.8f},     {0.8f, 0},     {0, -0.8f},    {-0.8f, 0},
                             {0.6f, 0.6f}, {0.6f, -0.6f}, {-0.6f, 0.6f}, {-0.6f, -0.6f}};
  const Transform toWindow = runtime.WorldToWindow() * collider.node().ToWorld();
  for (const Vec2 offset : kTries) {
    const Vec2 point = WholePixel(toWindow(offset * collider.radius));
    if (view.HitAt(point).target == &collider) return point;
  }
  // No try reached this collider. Its centre still counts if the hit there is another target on
  // the field, but not if it is a widget or nothing.
  const Vec2 center = WholePixel(toWindow.origin);
  const View::Hit hit = view.HitAt(center);
  return hit.onField && hit.target ? std::optional(center) : std::nullopt;
}

}  // namespace

std::vector<Screen::Spot> ButtonsOnScreen(Runtime& runtime) {
  const View view(runtime);
  std::vector<Screen::Spot> buttons;
  for (const auto& [target, point] : Reachable(view, &View::Hit::target)) {
    const ScrollArea* list = view.HitAt(point).scroll;
    // Leaves out targets that are unusable or have no named action, and those in a list that is
    // still rushing.
    if (!target->IsUsable() || ActionOf(*target).empty() || (list && list->IsRushing())) continue;
    buttons.push_back({std::string(ActionOf(*target)), point});
  }
  return buttons;
}

std::vector<Screen::Spot> ThingsOnScreen(Runtime& runtime) {
  const View view(runtime);
  std::vector<Screen::Spot> things;
  for (const Collider* collider : Collider::All(runtime)) {
    if (collider->radius <= 0 || collider->node().ignoresPointer) continue;
    if (const std::optional<Vec2> point = PointOn(*collider, view, runtime)) {
      things.push_back({collider->node().name, *point});
    }
  }
  return things;
}

std::vector<Screen::Label> TextsOnScreen(Runtime& runtime) {
  const View view(runtime);
  std::vector<Screen::Label> texts;
  for (const View::Item& item : view.items()) {
    auto* text = dynamic_cast<Text*>(item.node->graphic());
    if (!text || !text->enabled() || text->color.a <= 0) continue;
    // A text without a box is drawn about its node.
    if (item.VisibleArea().Empty() && !item.clip.Contains(item.toWindow.origin)) continue;
    std::string plain(text->PlainText());
    if (!plain.empty()) texts.push_back({std::move(plain), text->Fits()});
  }
  return texts;
}

std::vector<Screen::List> ListsOnScreen(Runtime& runtime) {
  std::vector<Screen::List> lists;
  // The pairs hold no reference to the temporary View, so they may outlive it.
  for (const auto& [area, point] : Reachable(View(runtime), &View::Hit::scroll)) {
    lists.push_back({area, point});
  }
  return lists;
}

}  // namespace featherfield
