// Small move-only owners of Win32 handles, each named for what it undoes, and UTF-16 string glue.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <string_view>
#include <utility>

namespace brenvik::win32 {

template <typename Handle, typename Traits>
class Scoped {
public:
    Scoped() = default;
    explicit Scoped(Handle h) : h_(h) {}
    Scoped(Scoped&& other) noexcept : h_(std::exchange(other.h_, Handle{})) {}
    Scoped& operator=(Scoped&& other) noexcept {
        if (this != &other) {
            reset();
            h_ = std::exchange(other.h_, Handle{});
        }
        return *this;
    }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;
    ~Scoped() { reset(); }

    Handle get() const { return h_; }
    explicit operator bool() const { return h_ != Handle{}; }
    void reset(Handle h = Handle{}) {
        if (h_) Traits::Close(h_);
        h_ = h;
    }
    // Forgets the handle without closing it (a window the system has destroyed).
    Handle release() { return std::exchange(h_, Handle{}); }

private:
    Handle h_{};
};

struct GdiObjectTraits {
    static void Close(HGDIOBJ h) { DeleteObject(h); }
};
struct LibraryTraits {
    static void Close(HMODULE h) { FreeLibrary(h); }
};
struct WindowTraits {
    static void Close(HWND h) { DestroyWindow(h); }
};
struct IconTraits {
    static void Close(HICON h) { DestroyIcon(h); }
};
struct ImageListTraits {
    static void Close(HIMAGELIST h) { ImageList_Destroy(h); }
};

using ScopedFont = Scoped<HFONT, GdiObjectTraits>;
using ScopedBrush = Scoped<HBRUSH, GdiObjectTraits>;
using ScopedPen = Scoped<HPEN, GdiObjectTraits>;
using ScopedLibrary = Scoped<HMODULE, LibraryTraits>;
// A window, destroyed with its children when it goes; release() it once the system destroyed it.
using ScopedWindow = Scoped<HWND, WindowTraits>;
using ScopedIcon = Scoped<HICON, IconTraits>;
using ScopedImageList = Scoped<HIMAGELIST, ImageListTraits>;

// Selects a GDI object into a device context and puts the previous one back.
class ScopedSelect {
public:
    ScopedSelect(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {}
    ScopedSelect(const ScopedSelect&) = delete;
    ScopedSelect& operator=(const ScopedSelect&) = delete;
    ~ScopedSelect() { SelectObject(dc_, old_); }

private:
    HDC dc_;
    HGDIOBJ old_;
};

// A window's device context (the screen's for no window), released when it goes.
class ScopedWindowDC {
public:
    explicit ScopedWindowDC(HWND hwnd) : hwnd_(hwnd), dc_(GetDC(hwnd)) {}
    ScopedWindowDC(const ScopedWindowDC&) = delete;
    ScopedWindowDC& operator=(const ScopedWindowDC&) = delete;
    ~ScopedWindowDC() {
        if (dc_) ReleaseDC(hwnd_, dc_);
    }
    HDC get() const { return dc_; }

private:
    HWND hwnd_;
    HDC dc_;
};

// The program's text is UTF-16 like the API's; only the character type differs.
inline std::wstring Wide(std::u16string_view s) { return std::wstring(s.begin(), s.end()); }
inline std::u16string Utf16(std::wstring_view s) { return std::u16string(s.begin(), s.end()); }

inline std::wstring WindowText(HWND hwnd) {
    int n = GetWindowTextLengthW(hwnd);
    std::wstring text(static_cast<size_t>(n) + 1, L'\0');
    n = GetWindowTextW(hwnd, text.data(), n + 1);
    text.resize(static_cast<size_t>(n > 0 ? n : 0));
    return text;
}

}  // namespace brenvik::win32
