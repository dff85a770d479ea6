#pragma once

#include <string>
#include <string_view>

#include "platform/scene/runtime.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/scroll_list.h"
#include "platform/widgets/text.h"
#include "scenes/kit/theme.h"

// The pieces that screens are put together from. Each adds a node under `parent`.

namespace featherfield {

// The term's text in the current language.
std::string Term(const Node& anyNode, std::string_view term);

Image& Picture(Node& parent, std::string picture, Place place = Whole());
Image& Plate(Node& parent, Skin skin, Place place = Whole());
Image& Solid(Node& parent, Color color, Place place = Whole());
Text& Label(Node& parent, std::string text, Lettering lettering, Place place = Whole());

// A track with a fill in it. Answers the fill.
Image& Bar(Node& parent, Color color, Place place);
// The red dot on a corner that says something is waiting. It begins hidden.
Node& RedMark(Node& parent);
ScrollList& List(Node& parent, Place place, int columns = 1);

// A button with a lip, and nothing on it yet: add its looks to `face`, whose graphic is the plate.
// An empty action binds nothing.
Button& PushButton(Node& parent, Skin skin, Place place, Action action);
Button& TextButton(Node& parent, Skin skin, std::string text, Place place, Action action);
Button& IconButton(Node& parent, std::string icon, Place place, Action action);
Button& RoundButton(Node& parent, std::string icon, Place place, Action action);
// An icon over a caption.
Button& CaptionedButton(Node& parent, std::string icon, std::string caption, Place place,
                        Action action);

// The plate of a button made above, and the label of a TextButton.
Image& PlateOf(const Button& button);
Text& LabelOf(const Button& button);

// Makes a button into a tab. The rules choose a tab by tinting its plate grey; this shows that tint
// as the sunny plate of a chosen tab.
Button& AsTab(Button& button);

// Looping motions, for things that should look alive.
void Bob(Node& node, float distance, float seconds);
void Pulse(Node& node, float peakScale, float seconds);
void Spin(Node& node, float secondsPerTurn);

}  // namespace featherfield
