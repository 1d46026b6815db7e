#pragma once

#include <concepts>
#include <vector>

#include "ui/list/table_view_base.h"

namespace KVRT {

// A scrolling list that keeps only the cells in view. A subclass gives the rows' sizes, fills `_tableData` and calls
// `UpdateContents`; its cell template carries a `TableViewCell<T>`.
template <class T>
class TableViewController : public TableViewBase {
public:
    const std::vector<T>& TableData() const { return _tableData; }

    // Refreshes the cells that show this record. One that cannot be compared must be the list's own element.
    virtual void RefreshContent(const T& content) {
        for (const auto& cell : Cells()) {
            if (HasRecord(cell->DataIndex()) && IsSame(_tableData[cell->DataIndex()], content)) cell->RefreshContent();
        }
    }

protected:
    std::vector<T> _tableData;

private:
    static bool IsSame(const T& a, const T& b) {
        if constexpr (std::equality_comparable<T>) {
            return a == b;
        } else {
            return &a == &b;
        }
    }

    int RecordCount() const final { return int(_tableData.size()); }
    void ShowRecord(TableViewCellBase& cell, int index) final {
        dynamic_cast<TableViewCell<T>&>(cell).UpdateContent(_tableData[index]);
    }
};

} // namespace KVRT
