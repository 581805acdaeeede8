// A read-only table of the dialog model: rows of texts under column captions, filled from code.
#pragma once

#include <string>
#include <vector>

#include "ui/control.h"

namespace brenvik::ui {

class TableView : public Control {
public:
    TableView(Form& form, std::string name, int tab_index, std::vector<std::u16string> columns)
        : Control(form, std::move(name), tab_index), columns_(std::move(columns)) {}

    const std::vector<std::u16string>& Columns() const { return columns_; }
    const std::vector<std::vector<std::u16string>>& Rows() const { return rows_; }
    // Replaces every row; raises nothing.
    void SetRows(std::vector<std::vector<std::u16string>> rows) {
        rows_ = std::move(rows);
        Notify(Property::Entries);
    }

private:
    std::vector<std::u16string> columns_;
    std::vector<std::vector<std::u16string>> rows_;
};

}  // namespace brenvik::ui
