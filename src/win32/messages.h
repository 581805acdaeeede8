// The program's own window messages, from WM_APP on: each is posted by one part of the front end
// to the top-level window, so that what it asks for happens after the message being handled.
#pragma once

#include <windows.h>

namespace brenvik::win32 {

enum PrivateMessage : UINT {
    // A list has finished a pick: its window is put back in line with the model, which the
    // pick's handlers may have changed (lParam: the list's window).
    kReconcileList = WM_APP + 1,
    // The program has ended: the window goes once the event that ended it has unwound.
    kDestroyNow = WM_APP + 2,
};

}  // namespace brenvik::win32
