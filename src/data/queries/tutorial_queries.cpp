/*
 * Looks up rows of the two tutorial tables by index or by one column, going through Tables() on
 * each call and keeping no state of its own. Single-row lookups pass their result through OrBlank,
 * while column lookups return Rows. The two CheckEnumList methods hand the tables to DropUnknown,
 * once for each enum column they check.
 */
#include "data/queries/tutorial_queries.h"

#include "data/queries/query_support.h"

namespace KVRTUtility {

using namespace queries;

const Table<TutorialDataCSVData>& TutorialDataUtility::TutorialTableData() {
    return Tables().TUTORIALDATA;
}

const TutorialDataCSVData* TutorialDataUtility::GetTutorialInfoDataByIndex(int index) {
    return OrBlank(TutorialTableData(), ByIndex(TutorialTableData(), index));
}

Rows<TutorialDataCSVData> TutorialDataUtility::GetTutorialDatas(int phase) {
    return TutorialTableData().Where(&TutorialDataCSVData::Phase, phase);
}

void TutorialDataUtility::CheckEnumList() {
    constexpr auto kPrefix = "TutorialData RemoveAt : ";
    // Takes the table from Tables() because TutorialTableData() gives const access only.
    DropUnknown<NarratorType>(Tables().TUTORIALDATA, &TutorialDataCSVData::Narrator, kPrefix);
    DropUnknown<TutorialEventType>(Tables().TUTORIALDATA, &TutorialDataCSVData::EventType, kPrefix);
}

const Table<TutorialDataGroupCSVData>& TutorialDataGroupUtility::TutorialGroupTableData() {
    return Tables().TUTORIALDATA_GROUP;
}

const TutorialDataGroupCSVData* TutorialDataGroupUtility::GetTutorialInfoData(int index) {
    // An index of 0 or below skips the search and reaches OrBlank as null, so -1 and 0 answer like
    // an index that no row has.
    return OrBlank(TutorialGroupTableData(), index > 0 ? ByIndex(TutorialGroupTableData(), index) : nullptr);
}

Rows<TutorialDataGroupCSVData> TutorialDataGroupUtility::GetTutorialInfDataForType(CheckType type) {
    return TutorialGroupTableData().Where(&TutorialDataGroupCSVData::CheckType, type);
}

void TutorialDataGroupUtility::CheckEnumList() {
    constexpr auto kPrefix = "TutorialDataGroup RemoveAt : ";
    auto& table = Tables().TUTORIALDATA_GROUP;
    DropUnknown<CheckType>(table, &TutorialDataGroupCSVData::CheckType, kPrefix);
    DropUnknown<TriggerType>(table, &TutorialDataGroupCSVData::TriggerTypes, kPrefix);
    DropUnknown<SavePhaseTrigger>(table, &TutorialDataGroupCSVData::SavePhaseTrigger, kPrefix);
}

} // namespace KVRTUtility
