// The publisher's remote-configuration wrapper.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"
#include "services/namespaces.h"

namespace CorvinaFramework::Afar {

// Where a settings tool lists and keeps the records.
struct AfarData {
    static constexpr auto MENU = "Afar/";
    static constexpr auto FOLDER_PATH = "Resources/Afar/";
};

// Diagnostics, switched off in this build.
struct AfarDebug {
    static void Log(std::string_view message, const Object* context = nullptr) {}
    static void Error(std::string_view message, const Object* context = nullptr) {}
};

// A record of settings whose fields a JSON text can overwrite.
class AfarBaseConfig : public Object {
public:
    // Once a session.
    virtual void Init() {}
    virtual void ConfigUpdated() {}
    virtual std::unique_ptr<AfarBaseConfig> Copy() const = 0;

    const std::string& ServerConfigName() const { return serverConfigName; }
    // Keys are field names; a field without one keeps its value. Throws on a malformed text.
    void ApplyJson(std::string_view json);

    std::string serverConfigName;
    bool useEditorData = false;
    Event<> ConfigUpdatedEvent;

private:
    virtual void Overwrite(std::string_view json) = 0;
};

// The base of a record `T` whose fields are described. Each `T` is listed in config_utility.cpp.
template <class T>
class AfarConfig : public AfarBaseConfig {
public:
    std::unique_ptr<AfarBaseConfig> Copy() const override;

private:
    void Overwrite(std::string_view json) override;
};

class AfarSettings {
public:
    using Records = std::vector<std::unique_ptr<AfarBaseConfig>>;

    static constexpr bool IsEditor = false;
    void Init() { EditorCopy.clear(); }
    const Records& AfarConfigsList() const { return afarConfigsList; }
    const Records& GetEditorCopy();

    Records afarConfigsList;

private:
    Records EditorCopy;
};

// A service that records are fetched from. None is started.
class AfarBase : public Object {
public:
    virtual void Init() {}
    virtual std::string GetValue(const std::string& key) const { return {}; }

    Event<> FetchCompleteEvent;
};

class AppEventsAfar : public AfarBase {
public:
    void FetchComplete(bool fetchCompleted) const;
};

class GameEventsAfar : public AfarBase {
public:
    void Init() override;
    void OnConfigsUpdatedEvent();
    std::string GetValue(const std::string& key) const override;
};

} // namespace CorvinaFramework::Afar

namespace KVRT {
using CorvinaFramework::Afar::AfarBaseConfig;
using CorvinaFramework::Afar::AfarConfig;
} // namespace KVRT
