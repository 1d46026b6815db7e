/*
 * Counts a mission clock down and, when it runs out, renews the missions and has the lobby close
 * its popups; a new start first stops the old count.
 */
#include "rewards/missions/mission_countdown.h"

#include "core/app/game_manager.h"
#include "lobby/scene/lobby_scene.h"
#include "rewards/missions/mission_texts.h"
#include "ui/widgets/common_text.h"

namespace KVRT {

void MissionCountdown::Start(Ref<Node> clock, Ref<UI::CommonText> text, int seconds, bool withDays,
                             std::function<void()> renew) {
    Stop();
    _spin = Tween::Rotate(clock, -360, 60).Ease(engine::Ease::Linear).Loops(-1);
    _task = GameManager::Instance().StartTask(Run(std::move(text), seconds, withDays, std::move(renew)));
}

void MissionCountdown::Stop() {
    _task.Stop();
    _spin.Kill();
}

Routine MissionCountdown::Run(Ref<UI::CommonText> text, int seconds, bool withDays, std::function<void()> renew) {
    while (seconds > 0) {
        // The label may be gone after a wait; the count then ends without renewing.
        if (!text) co_return;
        text->SetText(RemainTimeText(seconds, withDays));
        co_await Wait::RealSeconds(1);
        --seconds;
    }
    // Reached at once when started with zero seconds; from 3 it comes after three waits.
    _spin.Kill();
    renew();
    if (const auto lobby = LobbyScene::Current()) {
        lobby->CheckMissionNotice();
        lobby->AllClosePopUp();
    }
}

} // namespace KVRT
