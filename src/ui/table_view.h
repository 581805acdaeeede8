// A read-only table of the dialog model: rows of texts under column captions, filled from code.
#pragma once

#include <string>
#include <vector>

#include "ui/control.h"

namespace brenvik::ui {

class TableView : public Control {
public:
    // The columns are the table's row of the form's description.
    TableView(Form& form, const ControlRow& row) : Control(form, row) {}
    AnyControl Typed() override { return this; }

    std::span<const Column> Columns() const { return Row()->columns; }
    const std::vector<std::vector<std::u16string>>& Rows() const { return rows_; }
    // Replaces every row; raises nothing.
    void SetRows(std::vector<std::vector<std::u16string>> rows) {
        rows_ = std::move(rows);
        Notify(Property::Entries);
    }

private:
    std::vector<std::vector<std::u16string>> rows_;
};

}  // namespace brenvik::ui
