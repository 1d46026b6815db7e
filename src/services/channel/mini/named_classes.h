#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace NibSDK {

// The implementations of `Base` that a platform's own code adds to a build, by class name. This one has none.
template <class Base>
class NamedClasses {
public:
    template <std::derived_from<Base> T>
    static void Register(const std::string& name) {
        Factories()[name] = [] { return std::make_unique<T>(); };
    }

    // Null when there is no such class.
    static std::unique_ptr<Base> Create(const std::string& name) {
        const auto factory = Factories().find(name);
        return factory == Factories().end() ? nullptr : factory->second();
    }

private:
    static auto& Factories() {
        static std::map<std::string, std::function<std::unique_ptr<Base>()>> factories;
        return factories;
    }
};

} // namespace NibSDK
