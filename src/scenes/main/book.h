#pragma once

#include "scenes/main/main_scene.h"

// The parts of the book, in the order that their popups lie over one another.

namespace featherfield {

// A page with a row of buttons over its list.
inline constexpr Place kPageButtons{Stretch(), Top(0, kButtonSize)};
inline constexpr Place kListUnderButtons{Stretch(), Stretch(kButtonSize + 14, 0)};

// A button of that row: an icon and a caption.
void AddPageButton(Node& row, Span column, std::string icon, std::string_view term, Action action);

// Keeps a part of a popup unseen until the popup has grown, and then fades it in. For what is too
// costly to rasterise at one size after another.
void ShowOnceOpen(Node& node, float fadeSeconds = 0);

void BuildBook(MainScene& scene);
void BuildBookBackgrounds(MainScene& scene, Node& page);
void BuildMutantSummary(MainScene& scene);
void BuildDiscoveryPopups(MainScene& scene);

}  // namespace featherfield
