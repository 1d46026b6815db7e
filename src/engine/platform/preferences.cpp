/*
 * Keeps typed values in a map and writes them out only after a real change. Setters and deletions
 * raise _changed, and Save calls the virtual Write when it is set. FilePreferences fills the map
 * from JSON once, on construction, and writes the whole map back each time.
 */
#include "engine/platform/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

template <class T>
T ValueOr(const auto& values, const std::string& key, T fallback) {
    const auto found = values.find(key);
    // The type must match exactly: a stored int 3 read by GetFloat gives the fallback, not 3.0.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

} // namespace

int Preferences::GetInt(const std::string& key, int fallback) const {
    return ValueOr(_values, key, fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    return ValueOr(_values, key, fallback);
}

std::string Preferences::GetString(const std::string& key, std::string fallback) const {
    return ValueOr(_values, key, std::move(fallback));
}

void Preferences::Set(const std::string& key, Value value) {
    const auto [entry, added] = _values.try_emplace(key, value);
    // Storing an equal value is no change, but int 1 over float 1.0 is, as the variant holds
    // another type.
    _changed |= added || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::DeleteKey(const std::string& key) {
    _changed |= _values.erase(key) > 0;
}

void Preferences::DeleteAll() {
    _changed |= !_values.empty();
    _values.clear();
}

void Preferences::Save() {
    // A failed write leaves the flag set, so the next Save tries again.
    if (_changed) _changed = !Write();
}

FilePreferences::FilePreferences(std::filesystem::path file) : _file(std::move(file)) {
    const auto text = Files::Read(_file);
    if (!text) return;
    // With exceptions off, a syntax error gives a discarded value, which is not an object either.
    const auto stored = nlohmann::json::parse(*text, nullptr, false);
    if (!stored.is_object()) {
        Log::Warning("{} is damaged; starting from the defaults", _file.string());
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        // Entries go straight into the map, so loading does not count as a change. Booleans, nulls
        // and nested values match no case and are dropped.
        if (value.is_number_integer()) _values[key] = value.get<int>();
        if (value.is_number_float()) _values[key] = value.get<float>();
        if (value.is_string()) _values[key] = value.get<std::string>();
    }
}

bool FilePreferences::Write() {
    auto stored = nlohmann::json::object();
    for (const auto& [key, value] : _values) {
        auto& entry = stored[key];
        std::visit([&](const auto& held) { entry = held; }, value);
    }
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw.
    if (Files::Write(_file, stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace))) return true;
    Log::Warning("Cannot write {}", _file.string());
    return false;
}

} // namespace engine
