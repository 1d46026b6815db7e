#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "engine/platform/service.h"

namespace engine {

// The key/value store. A value of another type reads as the fallback. This class is the test form: it keeps nothing.
class Preferences : public Service<Preferences, Preferences> {
public:
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, std::string fallback = {}) const;
    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

    bool HasKey(const std::string& key) const { return _values.contains(key); }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes out any change. The application does so too, in the background and on quitting.
    void Save();

protected:
    using Value = std::variant<int, float, std::string>;

    virtual bool Write() { return true; }

    std::map<std::string, Value> _values;

private:
    void Set(const std::string& key, Value value);

    bool _changed = false;
};

// Kept in a JSON file. A damaged file means defaults.
class FilePreferences : public Preferences {
public:
    explicit FilePreferences(std::filesystem::path file);

private:
    bool Write() override;

    std::filesystem::path _file;
};

} // namespace engine
