// Thin wrappers of the edit, combo box, button and list-view messages that the bindings and the
// script driver send: one line each, named after the message, with the casts in one place.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>

namespace brenvik::win32 {

namespace edit {
inline void SetSel(HWND h, int start, int end) {
    SendMessageW(h, EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end));
}
// The selection's start and end (equal for the caret alone).
inline std::pair<int, int> GetSel(HWND h) {
    DWORD start = 0, end = 0;
    SendMessageW(h, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {static_cast<int>(start), static_cast<int>(end)};
}
inline void SetLimitText(HWND h, int limit) { SendMessageW(h, EM_SETLIMITTEXT, static_cast<WPARAM>(limit), 0); }
inline void SetReadOnly(HWND h, bool read_only) { SendMessageW(h, EM_SETREADONLY, read_only, 0); }
inline void ReplaceSel(HWND h, const std::wstring& text) {
    SendMessageW(h, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}
}  // namespace edit

namespace combo {
inline int GetCount(HWND h) { return static_cast<int>(SendMessageW(h, CB_GETCOUNT, 0, 0)); }
inline int GetCurSel(HWND h) { return static_cast<int>(SendMessageW(h, CB_GETCURSEL, 0, 0)); }
inline void SetCurSel(HWND h, int i) { SendMessageW(h, CB_SETCURSEL, static_cast<WPARAM>(i), 0); }
inline void InsertString(HWND h, int i, const std::wstring& text) {
    SendMessageW(h, CB_INSERTSTRING, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.c_str()));
}
inline void DeleteString(HWND h, int i) { SendMessageW(h, CB_DELETESTRING, static_cast<WPARAM>(i), 0); }
inline bool GetDroppedState(HWND h) { return SendMessageW(h, CB_GETDROPPEDSTATE, 0, 0) != FALSE; }
inline void ShowDropDown(HWND h, bool show) { SendMessageW(h, CB_SHOWDROPDOWN, show, 0); }
inline int GetItemHeight(HWND h) { return static_cast<int>(SendMessageW(h, CB_GETITEMHEIGHT, 0, 0)); }
inline void SetDroppedWidth(HWND h, int width) { SendMessageW(h, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(width), 0); }
inline void SetMinVisible(HWND h, int entries) { SendMessageW(h, CB_SETMINVISIBLE, static_cast<WPARAM>(entries), 0); }
// The text of entry i; empty for a position the list does not have.
inline std::wstring GetLBText(HWND h, int i) {
    LRESULT n = SendMessageW(h, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
    if (n == CB_ERR) return {};
    std::wstring text(static_cast<size_t>(n) + 1, L'\0');
    n = SendMessageW(h, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
    text.resize(n == CB_ERR ? 0 : static_cast<size_t>(n));
    return text;
}
}  // namespace combo

namespace button {
inline bool Checked(HWND h) { return SendMessageW(h, BM_GETCHECK, 0, 0) == BST_CHECKED; }
inline void SetCheck(HWND h, bool checked) {
    SendMessageW(h, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}
inline void Click(HWND h) { SendMessageW(h, BM_CLICK, 0, 0); }
}  // namespace button

namespace listview {
inline int GetItemCount(HWND h) { return static_cast<int>(SendMessageW(h, LVM_GETITEMCOUNT, 0, 0)); }
inline void SetItemCount(HWND h, size_t n) {
    SendMessageW(h, LVM_SETITEMCOUNT, static_cast<WPARAM>(n), LVSICF_NOSCROLL);
}
inline void SetColumnWidth(HWND h, int column, int width) {
    SendMessageW(h, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), width);
}
inline void InsertColumn(HWND h, int column, const LVCOLUMNW& c) {
    SendMessageW(h, LVM_INSERTCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&c));
}
inline void SetExtendedStyle(HWND h, DWORD style) { SendMessageW(h, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, style); }
// The next row after `start` (-1: from the first) in the state of `flags` (LVNI_SELECTED, LVNI_FOCUSED); -1 for none.
inline int GetNextItem(HWND h, int start, UINT flags) {
    return static_cast<int>(SendMessageW(h, LVM_GETNEXTITEM, static_cast<WPARAM>(start), MAKELPARAM(flags, 0)));
}
// Sets the bits of `mask` in row i's state (-1: every row) to those of `state`.
inline void SetItemState(HWND h, int i, UINT state, UINT mask) {
    LVITEMW item{};
    item.state = state;
    item.stateMask = mask;
    SendMessageW(h, LVM_SETITEMSTATE, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
}
inline void EnsureVisible(HWND h, int i) { SendMessageW(h, LVM_ENSUREVISIBLE, static_cast<WPARAM>(i), FALSE); }
inline HWND GetHeader(HWND h) { return reinterpret_cast<HWND>(SendMessageW(h, LVM_GETHEADER, 0, 0)); }
// The image list of the rows' small icons; the former one stays the caller's.
inline void SetSmallImageList(HWND h, HIMAGELIST images) {
    SendMessageW(h, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images));
}
// A cell's whole text, however long: the buffer grows until the text fits.
inline std::wstring GetItemText(HWND h, int row, int column) {
    std::wstring buffer(256, L'\0');
    for (;;) {
        LVITEMW item{};
        item.iSubItem = column;
        item.pszText = buffer.data();
        item.cchTextMax = static_cast<int>(buffer.size());
        auto n = static_cast<size_t>(SendMessageW(h, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)));
        if (n + 1 < buffer.size()) return buffer.substr(0, n);
        buffer.resize(buffer.size() * 2);
    }
}
}  // namespace listview

namespace header {
// Shows the arrow of a sorted column: HDF_SORTUP, HDF_SORTDOWN, or 0 for none.
inline void SetSortArrow(HWND h, int column, int arrow) {
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    if (!SendMessageW(h, HDM_GETITEMW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item))) return;
    item.fmt = (item.fmt & ~(HDF_SORTUP | HDF_SORTDOWN)) | arrow;
    SendMessageW(h, HDM_SETITEMW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
}
}  // namespace header

inline void SetFont(HWND h, HFONT font, bool redraw) {
    SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
}
inline HFONT GetFont(HWND h) { return reinterpret_cast<HFONT>(SendMessageW(h, WM_GETFONT, 0, 0)); }

}  // namespace brenvik::win32
