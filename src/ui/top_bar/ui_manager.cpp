/*
 * Builds the interface that outlasts scenes, by loading two prefabs and placing them under this
 * object's node, and keeps the list of popups to reopen. `Init` may run again: what exists stays,
 * and a prefab that failed to load is tried once more.
 */
#include "ui/top_bar/ui_manager.h"

#include <algorithm>

#include "core/assets/addressable_loader.h"
#include "engine/scene/template.h"
#include "ui/goods/goods_get_manager.h"
#include "ui/top_bar/common_top_ui_popup.h"

namespace KVRT {
namespace {

constexpr const char* TOP_UI_PATH = "UI/CommonTopUIGroup";
constexpr const char* GOODS_GET_PATH = "UI/GoodsGetManager";

template <class T>
Ref<T> CreateAndInit(const char* path, Ref<Node> parent) {
    const auto prefab = AddressableLoader::Load<Template>(path, AssetFolder::Prefabs, AssetGroup::Lifetime);
    if (!prefab) return {};
    T& created = prefab->Instantiate<T>(parent);
    created.Init();
    return created;
}

} // namespace

void UIManager::Init() {
    _uiParent = GetNode();
    if (!_commonTopUI) {
        _commonTopUI = CreateAndInit<CommonTopUIPopup>(TOP_UI_PATH, _uiParent);
        // Hidden only when just created, so that a later `Init` leaves a visible bar alone.
        if (_commonTopUI) _commonTopUI->SetActive(false);
    }
    if (!_goodsGetManager) _goodsGetManager = CreateAndInit<GoodsGetManager>(GOODS_GET_PATH, _uiParent);
    // Each `Init` empties the list, so reservations have to be made after it.
    ReleaseReservePop();
}

void UIManager::SetReserveOpenPopUp(PopUpType type, int reserveIndex) {
    // Only the type is compared: after (Mission, 2), a request for (Mission, 5) is dropped.
    const auto hasType = [type](const auto& reserved) { return reserved.first == type; };
    if (std::ranges::none_of(_reserveOpenPopups, hasType)) _reserveOpenPopups.emplace_back(type, reserveIndex);
}

} // namespace KVRT
