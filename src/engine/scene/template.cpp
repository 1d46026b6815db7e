#include "engine/scene/template.h"

#include <filesystem>
#include <map>

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/wiring.h"

namespace engine {
namespace {

auto& Registry() {
    static std::map<std::string, std::shared_ptr<Template>, std::less<>> templates;
    return templates;
}

} // namespace

Template::Template(std::string address, LayoutFunction build)
    : _address(std::move(address)), _name(std::filesystem::path(_address).stem()), _build(std::move(build)) {}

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
        root.DestroyNow();
        throw;
    }
    root.SetParent(parent ? *parent : Scenes::ActiveRoot(), Keep::Local);
    return root;
}

TemplateRegistration::TemplateRegistration(std::string address, LayoutFunction build) {
    Registry()[address] = std::make_shared<Template>(address, std::move(build));
}

} // namespace engine
