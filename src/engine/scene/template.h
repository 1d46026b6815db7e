#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/node.h"

namespace engine {

// Fills a node with children and components. No hook runs before it has returned, so it may wire in any order.
using LayoutFunction = std::function<void(Node& root)>;

// A scene or an object template: a layout function under an asset address. Its name is the address's file stem.
class Template : public Asset {
public:
    Template(std::string address, LayoutFunction build);

    static std::shared_ptr<Template> Find(std::string_view address);
    static std::vector<std::shared_ptr<Template>> All();

    const std::string& Address() const { return _address; }
    const std::string& Name() const { return _name; }
    bool IsScene() const { return _address.find("/Scenes/") != std::string::npos; }

    // Builds a fresh copy, at the top of the active scene unless it is given a parent.
    Node& Instantiate(Ref<Node> parent = {}) const;
    // The same, answering with the copy's `T`.
    template <class T>
    T& Instantiate(Ref<Node> parent = {}) const {
        return *Instantiate(parent).GetInChildren<T>(Search::All);
    }

private:
    std::string _address, _name;
    LayoutFunction _build;
};

// Builds a node with hooks held back, then puts it under `parent`: a template that needs no address.
Node& BuildNode(std::string name, Ref<Node> parent, const LayoutFunction& build);

// Declared at namespace scope, registers a template before `main`. A later one replaces an earlier at its address.
struct TemplateRegistration {
    TemplateRegistration(std::string address, LayoutFunction build);
};

} // namespace engine
