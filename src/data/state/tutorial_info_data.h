#pragma once

#include <string_view>

#include "data/state/record_list.h"

namespace KVRT::GameData {

struct TutorialInfo {
    int TutorialPhase = 0;
    bool IsComplete = false;
};

class TutorialInfoData : public RecordList<TutorialInfo, &TutorialInfo::TutorialPhase> {
public:
    const std::deque<TutorialInfo>& TutorialInfoList() const { return _records; }

    TutorialInfo* GetTutorialInfo(int phase) { return Find(phase); }
    TutorialInfo& GetOrAddTutorialInfo(int phase) { return FindOrAppend(phase); }
    void SetTutorialInfo(int phase, bool isComplete) { FindOrAppend(phase).IsComplete = isComplete; }
    bool IsTutorialPhaseComplete(int phase) const { return Read(&TutorialInfo::IsComplete, phase); }

    // Completes the phases that the player's progress has already passed.
    void NewTutorialCheck();
    // Compares dotted versions as far as the shorter one goes.
    static bool IsVersionOlder(std::string_view current, std::string_view target);
};

} // namespace KVRT::GameData
