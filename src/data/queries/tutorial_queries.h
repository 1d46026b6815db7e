#pragma once

#include "data/tables/table.h"
#include "data/tables/tutorial_records.h"

namespace KVRTUtility {

class TutorialDataUtility {
public:
    static const Table<TutorialDataCSVData>& TutorialTableData();
    // A blank row for an unknown step; null only before the table is loaded.
    static const TutorialDataCSVData* GetTutorialInfoDataByIndex(int index);
    static Rows<TutorialDataCSVData> GetTutorialDatas(int phase);
    static void CheckEnumList();
};

class TutorialDataGroupUtility {
public:
    static const Table<TutorialDataGroupCSVData>& TutorialGroupTableData();
    // A blank row for an unknown tutorial; null only before the table is loaded.
    static const TutorialDataGroupCSVData* GetTutorialInfoData(int index);
    static Rows<TutorialDataGroupCSVData> GetTutorialInfDataForType(CheckType type);
    static void CheckEnumList();
};

} // namespace KVRTUtility
