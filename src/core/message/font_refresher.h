#pragma once

#include <vector>

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace engine {
class Text;
}

namespace KVRT {

// Gives a lasting object's texts the font of the new language after each language change.
void RefreshFontsOnLanguageChange(Node& owner, std::vector<Ref<Text>> texts);

// Gives one text the font of the current language.
void RefreshFont(Ref<Text> text);

} // namespace KVRT
