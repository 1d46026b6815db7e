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
    Template(std::string address, LayoutFunction build, std::vector<std::string> needs = {});

    static std::shared_ptr<Template> Find(std::string_view address);
    static std::vector<std::shared_ptr<Template>> All();

    const std::string& Address() const { return _address; }
    const std::string& Name() const { return _name; }
    bool IsScene() const { return _address.find("/Scenes/") != std::string::npos; }
    // The addresses of assets that its layout loads, as far as the layout names them: a preparation loads them ahead.
    const std::vector<std::string>& Needs() const { return _needs; }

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
    std::vector<std::string> _needs;
};

class Texture;

// A template made ready to build over several frames, so that no frame pays for all its assets at once: each step loads
// a few of the assets it needs, their pictures are decoded on other threads, and each picture goes to the graphics
// device in a step of its own. Building it then costs little more than its nodes. It holds what it has loaded until
// it goes; what is not ready when it is built is done then.
class TemplatePreparation {
public:
    static constexpr int kLoadsAStep = 6;

    explicit TemplatePreparation(std::shared_ptr<const Template> design);

    // One step of the work; true once none is left.
    bool Step();
    bool IsReady() const { return _next >= _design->Needs().size() && _pictures.empty(); }
    // How many steps have done any work.
    int Steps() const { return _steps; }
    const Template& Design() const { return *_design; }

private:
    std::shared_ptr<const Template> _design;
    std::size_t _next = 0;
    int _steps = 0;
    std::vector<std::shared_ptr<Asset>> _held;
    std::vector<std::shared_ptr<Texture>> _pictures; // loaded, and not on the device yet
};

// Builds a node with hooks held back, then puts it under `parent`: a template that needs no address.
Node& BuildNode(std::string name, Ref<Node> parent, const LayoutFunction& build);

// Declared at namespace scope, registers a template before `main`. A later one replaces an earlier at its address.
struct TemplateRegistration {
    TemplateRegistration(std::string address, LayoutFunction build, std::vector<std::string> needs = {});
};

} // namespace engine
