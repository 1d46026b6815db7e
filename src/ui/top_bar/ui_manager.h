#pragma once

#include <utility>
#include <vector>

#include "core/app/singletons.h"

namespace KVRT {

class CommonTopUIPopup;
class GoodsGetManager;

enum class PopUpType { None, ShopDetail, MusicList, Collection, Collection_Detail, Mission, Max };

// The root of the interface that lasts across scenes. It also remembers which popups the lobby should reopen.
class UIManager : public DontDestroyOnLoadObject<UIManager> {
public:
    using Reservations = std::vector<std::pair<PopUpType, int>>;

    static UIManager& Instance() { return InstanceOrCreate("UIManager"); }

    // Creates the top bar, hidden, and the flying-icon manager, unless they exist.
    void Init();
    Ref<Node> UIParentTransform() const { return _uiParent; }
    Ref<CommonTopUIPopup> CommonTopUI() const { return _commonTopUI; }

    // The first reservation of a type wins.
    void SetReserveOpenPopUp(PopUpType type, int reserveIndex);
    // In the order reserved.
    const Reservations& ReserveOpenPopUps() const { return _reserveOpenPopups; }
    bool IsVaildReservePop() const { return !_reserveOpenPopups.empty(); }
    void ReleaseReservePop() { _reserveOpenPopups.clear(); }

private:
    Ref<Node> _uiParent;
    Ref<CommonTopUIPopup> _commonTopUI;
    Ref<GoodsGetManager> _goodsGetManager;
    Reservations _reserveOpenPopups;
};

} // namespace KVRT
