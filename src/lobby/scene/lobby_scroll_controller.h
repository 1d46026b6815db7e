#pragma once

#include "core/app/common_behaviour.h"
#include "data/tables/shop_types.h"

namespace KVRT {

enum class LobbyScrollType { None, Main, Shop, Marble, End };

// TODO(lobby): the pager. Until it exists there is no instance.
class LobbyScrollController : public CommonBehaviour {
public:
    static Ref<LobbyScrollController> Instance() { return {}; }
    LobbyScrollType CurScrollType() const { return LobbyScrollType::Main; }
    void OnClickMoveContent(LobbyScrollType scrollType, ShopLocationType shopType, bool isAnimation, float duration) {}
};

} // namespace KVRT
