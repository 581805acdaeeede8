// Every numeric field shows its longest value whole at 96, 120 and 144 DPI, and the preview's
// tooltip holds the whole label while the label does not fit: measured in the real window.
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "dialog/brenvik.h"
#include "text/codepage.h"
#include "win32/form_window.h"
#include "win32/scoped.h"
#include "win32/windows_platform.h"

namespace {

using namespace brenvik;

int failures = 0;

void Check(bool ok, const std::string& what) {
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
    if (!ok) ++failures;
}

// The widest of the longest values a field can hold: what the length limit lets the user type,
// or for the derived centre depth what the two heights it is computed from can give.
struct Field {
    const char* name;
    ui::TextBox dialog::Brenvik::*field;
    std::u16string_view values[2];
};

// The pixels by which the text overruns the inside of the field (0 when it fits), and whether
// the first character stands in view with the caret at the end, as after typing.
struct Fit {
    int text_width, room;
    bool first_in_view;
};

Fit Measure(HWND edit, std::u16string_view value) {
    std::wstring text = win32::Wide(value);
    HDC dc = GetDC(edit);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(dc, old);
    ReleaseDC(edit, dc);
    RECT client;
    GetClientRect(edit, &client);
    DWORD margins = static_cast<DWORD>(SendMessageW(edit, EM_GETMARGINS, 0, 0));
    int room = client.right - LOWORD(margins) - HIWORD(margins);
    SendMessageW(edit, EM_SETSEL, text.size(), static_cast<LPARAM>(text.size()));
    LRESULT first = SendMessageW(edit, EM_POSFROMCHAR, 0, 0);
    return {extent.cx, room, static_cast<short>(LOWORD(first)) >= 0};
}

std::wstring ToolTipOf(HWND tooltip, HWND owner, HWND tool) {
    wchar_t buffer[512] = {};
    TTTOOLINFOW info{};
    info.cbSize = sizeof info;
    info.hwnd = owner;
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    if (!SendMessageW(tooltip, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&info))) return L"(none)";
    info.lpszText = buffer;
    SendMessageW(tooltip, TTM_GETTEXTW, 512, reinterpret_cast<LPARAM>(&info));
    return buffer;
}

}  // namespace

int wmain() {
    win32::WindowsPlatform platform;
    dialog::Brenvik dialog(platform);
    win32::FormWindow window(dialog);
    if (!window.Create()) {
        std::printf("FAIL the dialog window is created\n");
        return 1;
    }
    platform.Bind(window);
    using B = dialog::Brenvik;
    const Field fields[] = {
        {"Text2", &B::Text2, {u"-999", u"9999"}}, {"Text3", &B::Text3, {u"-999", u"9999"}},
        {"Text4", &B::Text4, {u"-999", u"9999"}}, {"Text6", &B::Text6, {u"-999", u"9999"}},
        {"Text5", &B::Text5, {u"-99", u"999"}},   {"Text9", &B::Text9, {u"-9", u"99"}},
        // 9999 - (-999) and -999 - 9999.
        {"Text1", &B::Text1, {u"10998", u"-10998"}},
    };
    const std::u16string long_label = u"φ100x245(給水・給湯)FL+2500芯(-600)";
    const std::u16string short_label = u"φ100x245(R)FL+2500芯(-600)";
    for (int dpi : {96, 120, 144}) {
        RECT r{0, 0, 800, 600};
        SendMessageW(window.Main(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&r));
        for (const Field& f : fields) {
            HWND edit = window.Find(f.name)->Window();
            RECT before;
            GetWindowRect(edit, &before);
            for (std::u16string_view value : f.values) {
                (dialog.*f.field).SetText(value);
                Fit fit = Measure(edit, value);
                char what[160];
                std::snprintf(what, sizeof what, "%s shows %s whole at %d DPI (text %d px, room %d px)", f.name,
                              text::ToUtf8(value).c_str(), dpi, fit.text_width, fit.room);
                Check(fit.text_width < fit.room && fit.first_in_view, what);
            }
            RECT after;
            GetWindowRect(edit, &after);
            Check(EqualRect(&before, &after) != FALSE, std::string(f.name) + " keeps its place and size");
        }
        HWND preview = window.Find("Text7")->Window();
        dialog.Text7.SetText(long_label);
        Check(ToolTipOf(window.Tooltip(), window.Main(), preview) == win32::Wide(long_label),
              "the preview's tooltip shows the whole label that does not fit at " + std::to_string(dpi) + " DPI");
        dialog.Text7.SetText(short_label);
        Check(ToolTipOf(window.Tooltip(), window.Main(), preview) == L"(none)",
              "a label that fits has no tooltip at " + std::to_string(dpi) + " DPI");
        Check(dialog.Text7.Text() == short_label, "the label itself is unchanged");
    }
    return failures == 0 ? 0 : 1;
}
