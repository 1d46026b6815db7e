/*
 * Registers layout functions by address, builds nodes from them and loads their assets ahead in
 * small steps. Registrations fill one map, which Find and All read. Instantiate builds through
 * BuildNode and then logs the members left unwired, but still returns the node.
 */
#include "engine/scene/template.h"

#include <filesystem>
#include <map>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/scene/wiring.h"

namespace engine {
namespace {

auto& Registry() {
    // Local to the function, so that it exists for whichever registration runs first before
    // `main`.
    static std::map<std::string, std::shared_ptr<Template>, std::less<>> templates;
    return templates;
}

} // namespace

Template::Template(std::string address, LayoutFunction build, std::vector<std::string> needs)
    : _address(std::move(address)),
      _name(std::filesystem::path(_address).stem()),
      _build(std::move(build)),
      _needs(std::move(needs)) {}

std::shared_ptr<Template> Template::Find(std::string_view address) {
    const auto found = Registry().find(address);
    return found == Registry().end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<Template>> Template::All() {
    std::vector<std::shared_ptr<Template>> all;
    for (const auto& [address, entry] : Registry()) all.push_back(entry);
    return all;
}

Node& Template::Instantiate(Ref<Node> parent) const {
    Node& node = BuildNode(_name, parent, _build);
    for (const auto& member : UnwiredMembers(node)) Log::Error("{}: {} is not wired", _address, member);
    return node;
}

Node& BuildNode(std::string name, Ref<Node> parent, const LayoutFunction& build) {
    Node& root = Node::Create(std::move(name), Scenes::Workbench());
    try {
        build(root);
    } catch (...) {
        // Otherwise a half-built node would stay on the workbench.
        root.DestroyNow();
        throw;
    }
    // The local placement is kept, so the layout's numbers count from the final parent.
    root.SetParent(parent ? *parent : Scenes::ActiveRoot(), Keep::Local);
    return root;
}

TemplateRegistration::TemplateRegistration(std::string address, LayoutFunction build, std::vector<std::string> needs) {
    Registry()[address] = std::make_shared<Template>(address, std::move(build), std::move(needs));
}

TemplatePreparation::TemplatePreparation(std::shared_ptr<const Template> design) : _design(std::move(design)) {}

bool TemplatePreparation::Step() {
    const auto& needs = _design->Needs();
    if (_next < needs.size()) {
        ++_steps;
        // Fourteen needs take three steps, of 6, 6 and 2; pictures are sent only after the last of
        // them.
        for (int load = 0; load < kLoadsAStep && _next < needs.size(); ++load) {
            _held.push_back(Assets::LoadAhead(needs[_next++], _pictures));
        }
        return IsReady();
    }
    // One picture a step: the device makes room for it and copies all its pixels.
    if (!_pictures.empty() && Assets::SendToDevice(*_pictures.front())) {
        ++_steps;
        _pictures.erase(_pictures.begin());
    }
    return IsReady();
}

} // namespace engine
