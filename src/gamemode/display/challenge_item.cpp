/*
 * Runs one item button of the challenge screen. SetItem loads the item and decides whether the
 * button shows as owned, for sale or not at all. OnSelectItem toggles the pick and passes it on to
 * the tooltip and the play data, while OnClickBuy opens the shop and has the game mode refresh the
 * items after a purchase.
 */
#include "gamemode/display/challenge_item.h"

#include "core/view/gray_ui.h"
#include "data/play_data/play_data_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "gamemode/play/game_mode_manager.h"
#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/util/spine_utility.h"

namespace KVRT {

void ChallengeItem::SetItem(int itemIndex, int shopIndex, RewardType type, std::shared_ptr<Sprite> icon, int count,
                            std::string description) {
    // Compares with the previous type, so it must run before the fields are overwritten. A pick
    // survives a refresh of the same item but not a change of type or a count of zero.
    _isUse = _isUse && type == _rewardType && count > 0;
    _itemIndex = itemIndex;
    _shopIndex = shopIndex;
    _rewardType = type;
    _count = count;
    _description = std::move(description);

    // One that is not owned is offered for sale, where the game has a shop.
    SetActive(IsOwned() || CommonTopUIPopup::HasShop());
    _icon->SetSprite(std::move(icon));
    _countText->SetText(IsOwned() ? std::to_string(count) : "");
    _grayOut->SetGrayMaterial(!IsOwned());
    _buyButton->SetActive(!IsOwned());
    _pressFeedback->SetEnabled(IsOwned());
    ShowSelection();
}

void ChallengeItem::ShowSelection() {
    _selectMark->SetActive(_isUse);
    _inGameIcon->SetActive(_isUse);
    _frameSpine->SetActive(IsOwned() && !_isUse);
}

void ChallengeItem::OnSelectItem() {
    if (!IsOwned()) return;
    _isUse = !_isUse;
    ShowSelection();
    if (_isUse) {
        // Restarts the icon's animation at each pick: the intro plays once, then the idle loop
        // follows from the queue.
        _inGameIconSpine->Reset();
        SpineUtility::SetAnimation(_inGameIconSpine, 0, "Intro", false);
        SpineUtility::AddAnimation(_inGameIconSpine, 0, "Idle", true);
    }
    _gameMode->SetChallengeItemTooltip(_tooltipAnchor, _description, _isUse);
    PlayDataManager::IngameProc().ChallengeItemUse(_rewardType, _isUse);
}

void ChallengeItem::OnClickBuy() {
    const auto topBar = CommonTopUIPopup::Instance();
    if (!topBar) return;
    // A purchase that did not go through leaves the items as they are.
    const auto refill = [](GameModeManager& gameMode, bool bought) {
        if (bought) gameMode.RefreshChallengeItem();
    };
    topBar->OpenShopDetailPop(_shopIndex, 0, 0, ShopSource::Unknown, Bind(_gameMode, refill));
}

} // namespace KVRT
