// The plain pieces of a layout. Each function adds a child to `parent`, which may be a node or any component on one.
// Only `Blocker` takes touches.
#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/scene/template.h"
#include "layouts/core/draw_order.h"
#include "layouts/kit/place.h"
#include "layouts/kit/theme.h"
#include "ui/widgets/common_text.h"

namespace KVRT::kit {

// At namespace scope these register a layout: `const kit::SceneLayout kLobby{"Lobby", BuildLobby};`
struct SceneLayout : TemplateRegistration {
    SceneLayout(std::string_view name, LayoutFunction build);
};
// `path` is relative to the asset folder `Prefabs`.
// `needs` are the addresses of the assets that the layout loads, for a preparation to load ahead.
struct PrefabLayout : TemplateRegistration {
    PrefabLayout(std::string_view path, LayoutFunction build, std::vector<std::string> needs = {});
};

Node& Group(NodeArg parent, std::string name, Place place = Fill());
// A canvas over the whole screen, with its own place in the drawing order.
Node& Layer(NodeArg parent, std::string name, SortKey place);
// Groups that line up their shown children, centred.
Node& Row(NodeArg parent, std::string name, Place place, float gap = 16);
Node& Column(NodeArg parent, std::string name, Place place, float gap = 16);

// `sprite` is "Atlas/name", or empty for code to fill in. One with a border is sliced, any other keeps its proportions
// and, given no size, takes its own.
Image& Picture(NodeArg parent, std::string name, std::string_view sprite, Place place, Color tint = kWhite);
// A rectangle of one colour, with round corners of any radius.
Image& Plate(NodeArg parent, std::string name, Place place, Color color, float radius = 0);
// A plate with half-circles for ends; `place` must give its height outright.
Image& Pill(NodeArg parent, std::string name, Place place, Color color);
// Stops the touches over its parent.
Image& Blocker(NodeArg parent, std::string name, Color color = Color::Clear());

// A fixed text by its key, and one that code fills in.
CommonText& Label(NodeArg parent, std::string name, std::string key, Place place, TextStyle style = kBody);
CommonText& Value(NodeArg parent, std::string name, Place place, TextStyle style = kBody, std::string text = {});

// Marks what a tutorial step may name, copy and point at (`TutorialManager::kTag`): every pressable node it may need.
void ForTutorial(NodeArg piece);
// The same for every control from `root` down, hidden ones included.
void ForTutorialWithin(NodeArg root);

// Hides what was just built and hands it on.
template <class T>
T& Hidden(T& piece) {
    piece.SetActive(false);
    return piece;
}

} // namespace KVRT::kit
