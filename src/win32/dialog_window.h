// The dialog's native window: the controls at their places, the figure, and the way in for user input.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dialog/brenvik.h"
#include "win32/bindings.h"
#include "win32/control_procedure.h"
#include "win32/model_entry.h"
#include "win32/scoped.h"

namespace brenvik::win32 {

class DialogWindow : public BindingHost {
public:
    explicit DialogWindow(dialog::Brenvik& dialog);
    ~DialogWindow() override;

    // Creates the window hidden, every control bound to its model object.
    bool Create();
    // Shows the window with the focus where the model has it.
    void Show();
    // Runs the program's start-up; false once it has ended the program.
    bool Load();
    // Handles the events that are waiting (the program's DoEvents).
    void PumpPending();
    // Brings every window up to the model (done whenever model code returns to the window, and
    // before a message box or pending events are handled).
    void Flush();
    // Runs the message loop until the window is gone.
    void RunMessageLoop();

    HWND Main() const override { return hwnd_; }
    HWND Tooltip() const override { return tooltip_; }
    bool Ended() const override { return entry_.Ended(); }
    bool AcceptsInput() const override { return entry_.AcceptsInput(); }
    void Enter(const std::function<void()>& model_code) override { entry_.Enter(model_code); }
    void OnTab(bool backward) override;
    void Applying(const std::function<void()>& apply) override { entry_.Applying(apply); }

    // For the script runner, which drives and reads the windows themselves.
    Binding* Find(std::string_view name) const;
    Binding* BindingOf(HWND hwnd) const;

    // Told when model code fails with an error it did not expect; the run then ends.
    std::function<void()> on_fault;

private:
    LRESULT OnMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT OnFrameMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    void CreateControls();
    // Whether the controls already stand at their places for the DPI (just created there).
    enum class Placed { Already, No };
    void ApplyDpi(int dpi, Placed placed);
    static RECT Pixels(const dialog::layout::Box& box, int extra, int dpi);
    static RECT PlaceOf(const Binding& b, int dpi);
    void FocusModelControl();
    HFONT FontFor(const dialog::layout::Font* font) const;

    dialog::Brenvik& dialog_;
    HWND owner_ = nullptr;
    HWND hwnd_ = nullptr;
    ModelEntry entry_{hwnd_};
    HWND tooltip_ = nullptr;
    HWND frame_ = nullptr;
    ReplacedProcedures frame_procedure_;  // the frame paints its own inside
    std::vector<std::unique_ptr<Binding>> bindings_;
    std::vector<std::pair<const dialog::layout::Label*, HWND>> labels_;
    struct FontEntry {
        const dialog::layout::Font* face;
        ScopedFont font;
    };
    std::vector<FontEntry> fonts_;
    ScopedFont default_font_;
    std::vector<ScopedFont> fitted_fonts_;  // numeric fields too narrow for the dialog's font
    int dpi_ = 96;
};

}  // namespace brenvik::win32
