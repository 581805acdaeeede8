// The tally window's native window: the table, the counts, the texts that were no label, three buttons.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

#include "dialog/tally_window.h"
#include "win32/control_procedure.h"
#include "win32/model_entry.h"
#include "win32/scoped.h"

namespace brenvik::win32 {

class TallyView {
public:
    explicit TallyView(dialog::TallyWindow& model);
    ~TallyView();
    TallyView(const TallyView&) = delete;
    TallyView& operator=(const TallyView&) = delete;

    // Creates the window hidden, its controls bound to the model.
    bool Create();
    // Shows the window with the focus where the model has it.
    void Show();
    // Runs the tally's start-up; false once it has ended the program.
    bool Load();
    // Handles the events that are waiting.
    void PumpPending();
    // Runs the message loop until the window is gone.
    void RunMessageLoop();

    HWND Main() const { return hwnd_; }
    bool Ended() const { return entry_.Ended(); }

    // For the script runner, which drives and reads the windows themselves.
    HWND WindowOf(std::string_view name) const;
    std::string NameOf(HWND hwnd) const;
    HWND Counted() const { return counted_; }

    // Told when model code fails with an error it did not expect; the run then ends.
    std::function<void()> on_fault;

private:
    struct Child {
        ui::Control* model;
        HWND hwnd;
    };
    LRESULT OnMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT OnChildMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    void CreateControls();
    void ApplyDpi(int dpi);
    void FillTables();
    void FocusModelControl();
    bool AcceptsInput() const { return entry_.AcceptsInput(); }
    void Enter(const std::function<void()>& model_code) { entry_.Enter(model_code); }
    void Applying(const std::function<void()>& apply) { entry_.Applying(apply); }
    const Child* ChildOf(HWND hwnd) const;
    ui::CommandButton* ButtonOf(HWND hwnd) const;

    dialog::TallyWindow& model_;
    HWND owner_ = nullptr;
    HWND hwnd_ = nullptr;
    ModelEntry entry_{hwnd_};
    HWND table_ = nullptr;
    HWND not_labels_ = nullptr;
    HWND counted_ = nullptr;
    HWND not_labels_count_ = nullptr;
    HWND draw_ = nullptr;
    HWND save_ = nullptr;
    HWND close_ = nullptr;
    std::vector<Child> children_;
    ReplacedProcedures procedures_;  // the children's own procedures
    ScopedFont font_;
    int dpi_ = 96;
};

}  // namespace brenvik::win32
