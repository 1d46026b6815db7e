/*
 * Makes two parts the play display is built from: a skeleton figure that lets touches through, and
 * a counter with its text and pulse already set.
 */
#include "layouts/play/display_parts.h"

namespace KVRT::play_field {

SkeletonGraphic& Figure(NodeArg parent, std::string name, std::string_view path, kit::Place place,
                        std::string startingAnimation) {
    auto& figure = kit::Group(parent, std::move(name), place).Add<SkeletonGraphic>(path, std::move(startingAnimation));
    figure.SetRaycastTarget(false);
    return figure;
}

TextCountAnimation& Counter(NodeArg parent, std::string name, kit::Place place, kit::TextStyle style, float seconds) {
    auto& counter = kit::Group(parent, std::move(name), place).Add<TextCountAnimation>();
    counter._animationText = kit::Value(counter, "Value", kit::Fill(), style);
    counter._animationTime = seconds;
    // Rises from 0 to 1 at 0.4 of its length and falls back to 0, so a pulse ends where it began.
    counter._sclaeCurve = Curve{{{0, 0}, {0.4f, 1}, {1, 0}}};
    counter._scaleRate = 0.14f;
    counter.viewZero = true;
    return counter;
}

} // namespace KVRT::play_field
