#pragma once

#include "core/app/singletons.h"
#include "data/tables/tutorial_types.h"

namespace KVRT {

struct TutorialDataGroupCSVData;

// TODO(tutorial): no layout places one yet, so `Instance()` is empty and no tutorial ever plays.
class TutorialManager : public DontDestroyOnLoadObject<TutorialManager> {
public:
    bool IsTutorialPlay() const { return false; }
    void SetTouchEnabled(bool enabled, float touchDelay) {}
    bool CheckTutorial(CheckType type) { return false; }

    // For a feature that a phase unlocks. With no tutorial to lead there, it is open from the start.
    static bool IsPhaseUnlocked(int phase);
    // For the help that a beginner gets until a phase. With no tutorial, one finished song stands for them all.
    static bool IsPhaseLearnt(int phase, int songsFinished);

    static inline Event<const TutorialDataGroupCSVData&> OnStartTutorialAction, OnEndTutorialAction;
};

} // namespace KVRT
