#pragma once

#include <array>
#include <string_view>

#include <boost/describe/enum.hpp>

#include "core/namespaces.h"

namespace KVRT {

BOOST_DEFINE_ENUM_CLASS(SceneType, None, Logo, Title, Lobby, Ingame, Loading, Max)

struct SceneInfoAttribute {
    SceneType _sceneType;
    std::string_view _sceneName;
};

// The scenes that the scene controller knows. A name is also the file name of the scene's address.
inline constexpr std::array<SceneInfoAttribute, 5> kSceneInfo{{
    {SceneType::Logo, "Logo"},
    {SceneType::Title, "Title"},
    {SceneType::Lobby, "Lobby"},
    {SceneType::Ingame, "InGame"},
    {SceneType::Loading, "Loading"},
}};

} // namespace KVRT
