#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/namespaces.h"
#include "core/scene/pop_up.h"
#include "engine/scene/template.h"

namespace KVRT {

// Popups by class. A popup names its template, `static constexpr auto kAddress = "...";`, its layout registers at that
// address, and its component sits on the template's root. The first `Get` builds it, hidden, under a popup parent;
// later ones find it there again, so a popup that is never asked for costs nothing.
class Popups {
public:
    // Where the current scene builds its popups (`SceneBase::_popupParent`); empty without one.
    static Ref<Node> Parent();

    // Null in a game without that popup: no layout registered it.
    template <class T>
    static std::shared_ptr<Template> TemplateOf() {
        return Template::Find(T::kAddress);
    }

    // The popup of class `T` under `parent`, or under the scene's popup parent when that is empty. Empty when there is
    // no parent or no template.
    template <class T>
    static Ref<T> Get(Ref<Node> parent = {}) {
        const Ref<Node> node = Build(T::kAddress, parent, [](const Node& root) { return bool(root.Get<T>()); });
        return node ? node->Get<T>() : Ref<T>();
    }

    // For a host that keeps a popup's template and instance in fields of its own: fills both, building it now.
    template <class T>
    static void Keep(Ref<T>& instance, std::shared_ptr<Template>& prefab, Ref<Node> parent = {}) {
        prefab = TemplateOf<T>();
        instance = Get<T>(parent);
    }

    // `Get`, then its own `Open(args...)`. A popup that shows itself joins the scene's popup stack, so the back key
    // closes it; its close path leaves the stack (`RemovePopUpIInterface`). Empty when there is none to open.
    template <class T, class... Args>
    static Ref<T> Open(Args&&... args) {
        const Ref<T> popup = Get<T>();
        if (!popup) return popup;
        popup->Open(std::forward<Args>(args)...);
        if constexpr (std::is_base_of_v<IPopUp, T>) {
            if (popup && popup->GetNode().IsActive()) Join(*popup);
        }
        return popup;
    }

private:
    using Holds = bool (*)(const Node& root);
    // The child of the parent whose root holds the popup, built from the address when there is none.
    static Ref<Node> Build(std::string_view address, Ref<Node> parent, Holds holds);
    static void Join(IPopUp& popup);
};

} // namespace KVRT
