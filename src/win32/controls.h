// Thin wrappers of the window messages that the product sends (edit, combo box, button, list
// view, tooltip, fonts, redrawing, the program's own): one line each, named after the message,
// with the casts in one place, each returning what its message returns. Nothing else in the
// product sends a window message (the script driver's simulated input has driver_input.h).
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "win32/messages.h"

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
inline bool SetReadOnly(HWND h, bool read_only) { return SendMessageW(h, EM_SETREADONLY, read_only, 0) != FALSE; }
inline void ReplaceSel(HWND h, const std::wstring& text) {
    SendMessageW(h, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}
// The inner margins, left and right, in pixels.
inline std::pair<int, int> GetMargins(HWND h) {
    auto margins = static_cast<DWORD>(SendMessageW(h, EM_GETMARGINS, 0, 0));
    return {LOWORD(margins), HIWORD(margins)};
}
inline void SetMargins(HWND h, int left, int right) {
    SendMessageW(h, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(left, right));
}
}  // namespace edit

namespace combo {
inline int GetCount(HWND h) { return static_cast<int>(SendMessageW(h, CB_GETCOUNT, 0, 0)); }
inline int GetCurSel(HWND h) { return static_cast<int>(SendMessageW(h, CB_GETCURSEL, 0, 0)); }
// The entry picked, or CB_ERR for none (as for i = -1, which clears the pick).
inline int SetCurSel(HWND h, int i) { return static_cast<int>(SendMessageW(h, CB_SETCURSEL, static_cast<WPARAM>(i), 0)); }
// The new entry's position; CB_ERR or CB_ERRSPACE (both below 0) when it could not be inserted.
inline int InsertString(HWND h, int i, const std::wstring& text) {
    return static_cast<int>(
        SendMessageW(h, CB_INSERTSTRING, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.c_str())));
}
// The entries left; CB_ERR for a position the list does not have.
inline int DeleteString(HWND h, int i) { return static_cast<int>(SendMessageW(h, CB_DELETESTRING, static_cast<WPARAM>(i), 0)); }
inline bool GetDroppedState(HWND h) { return SendMessageW(h, CB_GETDROPPEDSTATE, 0, 0) != FALSE; }
inline bool ShowDropDown(HWND h, bool show) { return SendMessageW(h, CB_SHOWDROPDOWN, show, 0) != FALSE; }
inline int GetItemHeight(HWND h) { return static_cast<int>(SendMessageW(h, CB_GETITEMHEIGHT, 0, 0)); }
// `part` -1 is the closed box, 0 the entries; CB_ERR for a height the list refuses.
inline int SetItemHeight(HWND h, int part, int height) {
    return static_cast<int>(SendMessageW(h, CB_SETITEMHEIGHT, static_cast<WPARAM>(part), height));
}
// The width the list then has; CB_ERR when it could not be set.
inline int SetDroppedWidth(HWND h, int width) {
    return static_cast<int>(SendMessageW(h, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(width), 0));
}
inline bool SetMinVisible(HWND h, int entries) {
    return SendMessageW(h, CB_SETMINVISIBLE, static_cast<WPARAM>(entries), 0) != FALSE;
}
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

namespace progress {
// The range before.
inline DWORD SetRange(HWND h, int low, int high) { return static_cast<DWORD>(SendMessageW(h, PBM_SETRANGE32, low, high)); }
// The position before.
inline int SetPos(HWND h, int position) { return static_cast<int>(SendMessageW(h, PBM_SETPOS, static_cast<WPARAM>(position), 0)); }
}  // namespace progress

namespace tooltip {
inline bool AddTool(HWND tip, const TTTOOLINFOW& info) {
    return SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info)) != FALSE;
}
inline void DelTool(HWND tip, const TTTOOLINFOW& info) { SendMessageW(tip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info)); }
inline void UpdateTipText(HWND tip, const TTTOOLINFOW& info) {
    SendMessageW(tip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
}
// Hands the tooltip a mouse message of one of its tools.
inline void RelayEvent(HWND tip, const MSG& msg) { SendMessageW(tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg)); }
// Fills `info` for the tool it names; false when the tooltip has no such tool.
inline bool GetToolInfo(HWND tip, TTTOOLINFOW& info) {
    return SendMessageW(tip, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&info)) != FALSE;
}
// Copies the tool's text into info.lpszText, `size` characters at most with the terminator.
inline void GetText(HWND tip, size_t size, TTTOOLINFOW& info) {
    SendMessageW(tip, TTM_GETTEXTW, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(&info));
}
}  // namespace tooltip

namespace listview {
inline int GetItemCount(HWND h) { return static_cast<int>(SendMessageW(h, LVM_GETITEMCOUNT, 0, 0)); }
inline bool SetItemCount(HWND h, size_t n) {
    return SendMessageW(h, LVM_SETITEMCOUNT, static_cast<WPARAM>(n), LVSICF_NOSCROLL) != FALSE;
}
inline bool SetColumnWidth(HWND h, int column, int width) {
    return SendMessageW(h, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), width) != FALSE;
}
// The new column's position; -1 when it could not be inserted.
inline int InsertColumn(HWND h, int column, const LVCOLUMNW& c) {
    return static_cast<int>(
        SendMessageW(h, LVM_INSERTCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&c)));
}
// The extended styles the list had.
inline DWORD SetExtendedStyle(HWND h, DWORD style) {
    return static_cast<DWORD>(SendMessageW(h, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, style));
}
// The next row after `start` (-1: from the first) in the state of `flags` (LVNI_SELECTED, LVNI_FOCUSED); -1 for none.
inline int GetNextItem(HWND h, int start, UINT flags) {
    return static_cast<int>(SendMessageW(h, LVM_GETNEXTITEM, static_cast<WPARAM>(start), MAKELPARAM(flags, 0)));
}
// Sets the bits of `mask` in row i's state (-1: every row) to those of `state`.
inline bool SetItemState(HWND h, int i, UINT state, UINT mask) {
    LVITEMW item{};
    item.state = state;
    item.stateMask = mask;
    return SendMessageW(h, LVM_SETITEMSTATE, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item)) != FALSE;
}
inline bool EnsureVisible(HWND h, int i) {
    return SendMessageW(h, LVM_ENSUREVISIBLE, static_cast<WPARAM>(i), FALSE) != FALSE;
}
inline HWND GetHeader(HWND h) { return reinterpret_cast<HWND>(SendMessageW(h, LVM_GETHEADER, 0, 0)); }
// The image list of the rows' small icons; the former one stays the caller's.
inline HIMAGELIST SetSmallImageList(HWND h, HIMAGELIST images) {
    return reinterpret_cast<HIMAGELIST>(SendMessageW(h, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images)));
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
// Shows the arrow of a sorted column: HDF_SORTUP, HDF_SORTDOWN, or 0 for none; false when the
// caption could not be read or set.
inline bool SetSortArrow(HWND h, int column, int arrow) {
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    if (!SendMessageW(h, HDM_GETITEMW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item))) return false;
    item.fmt = (item.fmt & ~(HDF_SORTUP | HDF_SORTDOWN)) | arrow;
    return SendMessageW(h, HDM_SETITEMW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item)) != FALSE;
}
}  // namespace header

inline void SetFont(HWND h, HFONT font, bool redraw) {
    SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
}
inline HFONT GetFont(HWND h) { return reinterpret_cast<HFONT>(SendMessageW(h, WM_GETFONT, 0, 0)); }
// Lets a window redraw itself on each change, or holds its redrawing back until it is let again.
inline void SetRedraw(HWND h, bool redraw) { SendMessageW(h, WM_SETREDRAW, redraw, 0); }

// The program's own messages, posted to the top-level window (messages.h); false when the
// message could not be posted.
inline bool PostReconcileList(HWND main, HWND list) {
    return PostMessageW(main, kReconcileList, 0, reinterpret_cast<LPARAM>(list)) != FALSE;
}
inline bool PostDestroyNow(HWND main) { return PostMessageW(main, kDestroyNow, 0, 0) != FALSE; }

}  // namespace brenvik::win32
