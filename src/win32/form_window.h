// The native window of any form: its controls created from the form's table and bound to the
// model, the figure, DPI changes, tooltips, focus, and the way in for user input.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "ui/form.h"
#include "win32/bindings.h"
#include "win32/control_procedure.h"
#include "win32/model_entry.h"
#include "win32/progress_window.h"
#include "win32/scoped.h"

namespace brenvik::win32 {

class FormWindow : public BindingHost {
public:
    explicit FormWindow(ui::FormModel& model);
    ~FormWindow() override;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    // Creates the window hidden, every control bound to its model object; false when a window
    // cannot be created or the form's table names a control the model lacks.
    bool Create();
    // Shows the window with the focus where the model has it.
    void Show();
    // Runs the form's start-up; false once it has ended the program.
    bool Load();
    // Handles the events that are waiting (the program's DoEvents).
    void PumpPending();
    // Lets `input` reach the model as if it had been waiting when the model let the events
    // through (the script runner's actions during long work).
    void AsPendingInput(const std::function<void()>& input) { entry_.AsPending(input); }
    // Brings every window up to the model (done whenever model code returns to the window, and
    // before a message box or pending events are handled).
    void Flush();
    // Runs the message loop until the window is gone.
    void RunMessageLoop();

    ui::FormModel& Model() const { return model_; }
    HWND Main() const override { return hwnd_.get(); }
    HWND Tooltip() const override { return tooltip_; }
    bool Ended() const override { return entry_.Ended(); }
    bool AcceptsInput() const override { return entry_.AcceptsInput(); }
    void Enter(const std::function<void()>& model_code) override { entry_.Enter(model_code); }
    void OnTab(bool backward) override;
    void OnEscape() override;
    void Applying(const std::function<void()>& apply) override { entry_.Applying(apply); }

    // For the script runner, which drives and reads the windows themselves.
    Binding* Find(std::string_view name) const;
    Binding* BindingOf(HWND hwnd) const;
    // The window of a frame or a fixed label, which no model object stands behind.
    HWND FixedWindow(std::string_view name) const;

    // Told when model code fails with an error it did not expect, with what the user is to be
    // told; the run then ends.
    std::function<void(std::u16string_view message)> on_fault;

private:
    struct Fixed {
        const ui::ControlRow* row;
        HWND hwnd;
    };
    struct FontEntry {
        const ui::Font* face;
        ScopedFont font;
    };
    // The fonts of the form's controls at one DPI.
    struct Fonts {
        ScopedFont default_font;
        std::vector<FontEntry> faces;
    };
    LRESULT OnMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT OnFrameMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    bool CreateControls();
    // Whether the controls already stand at their places for the DPI (just created there).
    enum class Placed { Already, No };
    void ApplyDpi(int dpi, Placed placed);
    Fonts MakeFonts(int dpi) const;
    RECT PlaceOf(const ui::ControlRow& row, int extra) const;
    // A bound control's place, a list's drop-down part included.
    RECT PlaceOf(const Binding& b) const;
    SIZE WindowSizeForClient(int dpi) const;
    // A sizable form's controls follow its client area's new size (in pixels).
    void FollowSize(int width, int height);
    void FocusModelControl();
    HFONT FontFor(const ui::Font* font) const;

    ui::FormModel& model_;
    const ui::FormTable& table_;
    Fonts fonts_;
    ReplacedProcedures frame_procedures_;  // the frames paint their own inside
    std::vector<std::unique_ptr<Binding>> bindings_;
    std::vector<Fixed> fixed_;
    // Declared after what its controls use, so that the window goes first, and with it its
    // controls and its tooltip; its owner goes after it.
    ScopedWindow owner_;
    ScopedWindow hwnd_;
    ModelEntry entry_{hwnd_};
    HWND tooltip_ = nullptr;  // owned by the window
    int dpi_ = 96;
    DWORD style_;
    // How much larger than its form's size the user has made the client area, in pixels.
    SIZE room_{0, 0};
    ProgressWindow progress_window_;
};

}  // namespace brenvik::win32
