/*
 * Supplies the small builders from which layouts are put together. Visible pieces all start in
 * `Group`, which adds a child node and applies its place; `Plate`, `Pill` and `Blocker` are built
 * on `Picture`, and `Label` on `Value`. Each returns a reference to a piece already in the tree,
 * so callers adjust it afterwards. The two registration classes turn a short name into an asset
 * address and register the build function under it.
 */
#include "layouts/kit/basics.h"

#include "core/assets/addressable_loader.h"
#include "engine/assets/atlas.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/selectable.h"
#include "lobby/tutorial/tutorial_manager.h"

namespace KVRT::kit {
namespace {

// Long translations may go a little below the 22 px that layouts are drawn for.
constexpr float kSmallestText = 20;

} // namespace

SceneLayout::SceneLayout(std::string_view name, LayoutFunction build)
    : TemplateRegistration(AddressableLoader::GetScenePath(name), std::move(build)) {}

PrefabLayout::PrefabLayout(std::string_view path, LayoutFunction build, std::vector<std::string> needs)
    : TemplateRegistration(AddressableLoader::GetAssetPath(path, AssetFolder::Prefabs), std::move(build),
                           std::move(needs)) {}

Node& Group(NodeArg parent, std::string name, Place place) {
    Node& node = parent.node->AddChild(std::move(name));
    place.ApplyTo(node);
    return node;
}

void ForTutorial(NodeArg piece) {
    piece.node->SetTag(TutorialManager::kTag);
}

// The root is checked on its own and then the controls below it. Only nodes with a `Selectable`
// get the tag, so plain pictures and groups stay untagged.
void ForTutorialWithin(NodeArg root) {
    if (root.node->Get<Selectable>()) ForTutorial(root);
    for (const auto& control : root.node->GetAllInChildren<Selectable>(Search::All)) ForTutorial(control->GetNode());
}

Node& Layer(NodeArg parent, std::string name, SortKey place) {
    Node& node = Group(parent, std::move(name));
    node.Add<Canvas>(place);
    return node;
}

Node& Row(NodeArg parent, std::string name, Place place, float gap) {
    return Group(parent, std::move(name), place).Add<HorizontalLayout>(gap).GetNode();
}

Node& Column(NodeArg parent, std::string name, Place place, float gap) {
    return Group(parent, std::move(name), place).Add<VerticalLayout>(gap).GetNode();
}

Image& Picture(NodeArg parent, std::string name, std::string_view sprite, Place place, Color tint) {
    auto& image = Group(parent, std::move(name), place).Add<Image>(sprite.empty() ? nullptr : LoadSprite(sprite), tint);
    // Touches go through a picture by default, so decoration laid over a button does not swallow
    // its presses. `Blocker` switches this back on.
    image.SetRaycastTarget(false);
    image.SetPreserveAspect(true);
    // Native size is used only when there is a sprite, the anchors meet in one point and no size
    // was given. A stretched place also may have a delta of 0, but there it means an exact fit to
    // the parent, so it has to be left alone.
    if (image.GetSprite() && place.anchorMin == place.anchorMax && place.sizeDelta == Vec2{0}) image.SetNativeSize();
    return image;
}

Image& Plate(NodeArg parent, std::string name, Place place, Color color, float radius) {
    // Without a picture a square plate of a solid colour is known to be opaque, so what it covers is not drawn.
    if (radius <= 0) return Picture(parent, std::move(name), "", place, color);
    // The nearest drawn radius at or above the wanted one keeps the corners sharp.
    static constexpr std::pair<float, const char*> kRounds[] = {
        {8, "Kit/round8"},   {12, "Kit/round12"}, {16, "Kit/round16"}, {20, "Kit/round20"},
        {26, "Kit/round26"}, {32, "Kit/round32"}, {40, "Kit/round40"}};
    // A radius of 18 passes 8, 12 and 16, stops at 20 and scales the border by 0.9. A radius of 46
    // finds nothing large enough, stays on the last entry and scales 40 up by 1.15.
    const auto* round = std::begin(kRounds);
    while (round->first < radius && round + 1 != std::end(kRounds)) ++round;
    Image& image = Picture(parent, std::move(name), round->second, place, color);
    image.SetBorderScale(radius / round->first);
    return image;
}

// The height is read from `sizeDelta`, so the place needs a fixed height. In a stretched place the
// delta is only the difference from the parent, and a delta of 0 would give square corners.
Image& Pill(NodeArg parent, std::string name, Place place, Color color) {
    return Plate(parent, std::move(name), place, color, place.sizeDelta.y / 2);
}

Image& Blocker(NodeArg parent, std::string name, Color color) {
    Image& image = Plate(parent, std::move(name), Fill(), color);
    image.SetRaycastTarget(true);
    return image;
}

// The key goes in through `SetLanguage` and not as the text itself; words that are set at run time
// belong in `Value`.
CommonText& Label(NodeArg parent, std::string name, std::string key, Place place, TextStyle style) {
    CommonText& text = Value(parent, std::move(name), place, style);
    text.SetLanguage(std::move(key));
    return text;
}

CommonText& Value(NodeArg parent, std::string name, Place place, TextStyle style, std::string text) {
    Node& node = Group(parent, std::move(name), place);
    auto& label = node.Add<CommonText>(std::move(text), style.size, style.color);
    label.SetAlignment(style.align);
    // Type of size 30 may shrink to 20. Type of size 18 has 18 as its lower limit, so the limit
    // never exceeds the size asked for.
    if (style.fit) label.SetBestFit(std::min(style.size, kSmallestText));
    // The outline grows with the type but is never thinner than 2.5: size 44 gets 4, while size 24
    // would get about 2.2 and is raised to 2.5.
    if (style.outline) node.Add<Outline>(*style.outline, std::max(2.5f, style.size / 11));
    return label;
}

} // namespace KVRT::kit
