/*
 * Rows for tutorials and their steps. A group says when it may start, through `CheckType` and its
 * triggers, and a step says what is shown. Codes are ints that take their names from the tutorial
 * enums.
 */
#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "data/csv/csv_column_attribute.h"
#include "data/tables/tutorial_types.h"

namespace KVRT {

// One step of a tutorial.
struct TutorialDataCSVData {
    int Index = 0;
    int Phase = 0;
    // Left unset this is 0, which is `Guitar` and not an absent narrator.
    int Narrator = 0;        // NarratorType
    int NarratorPostion = 0; // NarratorPosType
    std::string Description;
    int EventType = 0;    // TutorialEventType
    int ArrowPosType = 0; // 0 for no arrow
    int ArrowType = 0;
    std::vector<std::string> ObjectName;
    float FinishDelay = 0;
    bool End = false;
    bool BG = false;
    bool Save = false;
};
BOOST_DESCRIBE_STRUCT(TutorialDataCSVData, (),
                      (Index, Phase, Narrator, NarratorPostion, Description, EventType, ArrowPosType, ArrowType,
                       ObjectName, FinishDelay, End, BG, Save))

// One tutorial.
struct TutorialDataGroupCSVData {
    int Index = 0;
    int CheckType = 0;
    std::vector<int> TriggerTypes; // all must hold
    // Read by position: triggers {2, 3} with values {500, 10} give 500 to `EnoughGold` and 10 to
    // `EnoughTicket`.
    std::vector<int> Value;        // one for each trigger
    std::vector<int> LinkPhase;
    std::vector<int> SavePhases;
    std::vector<int> SavePhaseTrigger;
    std::vector<int> TutorialDatas;

    // A tutorial that does not come from the table.
    static TutorialDataGroupCSVData GetTempTutorial(int index, int checkType, const std::vector<int>& triggerType,
                                                    const std::vector<int>& value, const std::vector<int>& linkPhases,
                                                    const std::vector<int>& savePhases,
                                                    const std::vector<int>& savePhaseTrigger,
                                                    const std::vector<int>& tutorialDatas) {
        // Fills the members by position, in the order they are declared. Six of the eight are
        // `vector<int>`, so moving a field without moving its argument would still compile and mix
        // the lists up. The lists are copied, so the caller's own may go afterwards.
        return {index, checkType, triggerType, value, linkPhases, savePhases, savePhaseTrigger, tutorialDatas};
    }
};
BOOST_DESCRIBE_STRUCT(TutorialDataGroupCSVData, (),
                      (Index, CheckType, TriggerTypes, Value, LinkPhase, SavePhases, SavePhaseTrigger, TutorialDatas))

} // namespace KVRT
