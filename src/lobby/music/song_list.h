/*
 * Gives the song lists a shared mode switch and two ways to move their content, both of which stop
 * any running scroll first so that it can't fight the new position.
 */
#pragma once

#include "engine/tween/tween.h"
#include "lobby/music/game_mode_toggle.h"
#include "ui/list/table_view_controller.h"

namespace KVRT {

// What the lists of the song popup have in common.
template <class Row>
class SongList : public TableViewController<Row> {
public:
    // Flips the toggle before the rows are refreshed.
    virtual void OnGameModeChange() {
        _modeToggle->Flip();
        this->RefreshContentList();
    }

    Ref<GameModeToggle> _modeToggle;

protected:
    // Takes 0.2 seconds from wherever the list stands, however long the way.
    Tween ScrollToTop() const {
        constexpr float kSeconds = 0.2f;
        const Ref<ScrollRect> scroll = this->CachedScrollRect();
        scroll->StopMovement();
        return Tween::Value(scroll->VerticalNormalizedPosition(), 1, kSeconds,
                            Bind(scroll, &ScrollRect::SetVerticalNormalizedPosition))
            .Ease(Ease::Linear);
    }

    void SetContentOffset(float offset) const {
        const Ref<ScrollRect> scroll = this->CachedScrollRect();
        scroll->StopMovement();
        scroll->content->SetAnchoredPosition({0, offset});
    }
};

} // namespace KVRT
