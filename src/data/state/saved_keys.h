#pragma once

#include <string>
#include <string_view>

#include "core/namespaces.h"

namespace KVRT::GameData {

// The store's owned items and the channel edition's counts, kept in the player's state and so in the save file: a
// trade that pays or grants them is written in the same file, at the same time, as the rest of what it changes.
// Whoever changes them saves afterwards, as for any other part of the state.
class SavedKeys {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string value);
    static void DeleteKey(std::string_view key);

    // Once per save: what the preferences store held of these keys, from before they were saved, comes here.
    // True when it found any.
    static bool MoveFromPreferences();
};

} // namespace KVRT::GameData
