#pragma once

#include "core/app/singletons.h"
#include "data/tables/tutorial_types.h"

namespace KVRT {

struct TutorialDataGroupCSVData;

// TODO(tutorial): no layout places one yet, so `Instance()` is empty and no tutorial ever plays.
class TutorialManager : public DontDestroyOnLoadObject<TutorialManager> {
public:
    // The tag of the nodes that a step may name: layouts give it to every one (`kit::ForTutorial`), and a step finds
    // them with `FindTagged` of `engine/canvas/survey.h`.
    static constexpr auto kTag = "Tutorial";

    bool IsTutorialPlay() const { return false; }
    void SetTouchEnabled(bool enabled, float touchDelay) {}
    bool CheckTutorial(CheckType type) { return false; }
    int GetCurPhase() const { return 0; }

    Ref<Node> swapParent; // where the swap marker goes while a tutorial runs

    // Screens ask this rather than the player's records, which only a tutorial writes.
    static bool IsPhaseComplete(int phase);
    // Before the lobby there is no tutorial, which is the same as none playing.
    static bool AnyTutorialPlaying() {
        const auto tutorial = Instance();
        return tutorial && tutorial->IsTutorialPlay();
    }

    static inline Event<const TutorialDataGroupCSVData&> OnStartTutorialAction, OnEndTutorialAction;
};

} // namespace KVRT
