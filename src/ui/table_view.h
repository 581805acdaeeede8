// A read-only table of the dialog model: rows of texts under column captions, filled from code.
// The table holds no cell: it asks for a row's cells when it shows the row, so that a list of a
// million sleeves is not held again as texts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/control.h"

namespace brenvik::ui {

class TableView : public Control {
public:
    // Gives the cells of row `row`, as the table shows them, into `cells`.
    using RowCells = std::function<void(size_t row, std::vector<std::u16string>& cells)>;

    // The columns are the table's row of the form's description.
    TableView(Form& form, const ControlRow& row) : Control(form, row) {}
    AnyControl Typed() override { return this; }

    std::span<const Column> Columns() const { return Row()->columns; }
    size_t RowCount() const { return count_; }
    // The cells of a row below RowCount().
    void Cells(size_t row, std::vector<std::u16string>& cells) const {
        cells.clear();
        if (row < count_) cells_(row, cells);
    }
    // Every row's cells at once (a short table).
    std::vector<std::vector<std::u16string>> Rows() const {
        std::vector<std::vector<std::u16string>> rows(count_);
        for (size_t r = 0; r < count_; ++r) Cells(r, rows[r]);
        return rows;
    }

    // Replaces every row by `count` rows whose cells `cells` gives; raises nothing.
    void SetRows(size_t count, RowCells cells) {
        count_ = count;
        cells_ = std::move(cells);
        Notify(Property::Entries);
    }

private:
    size_t count_ = 0;
    RowCells cells_;
};

}  // namespace brenvik::ui
