// Times a window program from its launch to its first visible window, and to the moment that
// window first answers a message (its start-up done, its message loop running); then closes it.
//   launch_timer RUNS COMMAND_LINE      prints the median of each, in milliseconds
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

double Now() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return 1000.0 * static_cast<double>(t.QuadPart) / static_cast<double>(frequency.QuadPart);
}

struct Search {
    DWORD pid;
    HWND found;
};

BOOL CALLBACK FindVisible(HWND hwnd, LPARAM lp) {
    auto* s = reinterpret_cast<Search*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid == s->pid && IsWindowVisible(hwnd)) {
        s->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK FindDirty(HWND hwnd, LPARAM lp) {
    if (IsWindowVisible(hwnd) && GetUpdateRect(hwnd, nullptr, FALSE)) {
        *reinterpret_cast<bool*>(lp) = true;
        return FALSE;
    }
    return TRUE;
}

// Whether the window or any of its children still waits to be painted.
bool Dirty(HWND hwnd) {
    bool dirty = GetUpdateRect(hwnd, nullptr, FALSE) != FALSE;
    if (!dirty) EnumChildWindows(hwnd, FindDirty, reinterpret_cast<LPARAM>(&dirty));
    return dirty;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: launch_timer RUNS COMMAND_LINE\n");
        return 2;
    }
    int runs = std::max(1, _wtoi(argv[1]));
    std::wstring command;
    for (int i = 2; i < argc; ++i) command += (i > 2 ? L" " : L"") + std::wstring(argv[i]);
    std::vector<double> visible, ready, drawn;
    for (int run = 0; run < runs; ++run) {
        std::wstring line = command;
        STARTUPINFOW si{};
        si.cb = sizeof si;
        PROCESS_INFORMATION pi{};
        double start = Now();
        if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
            std::fprintf(stderr, "launch_timer: cannot start the program\n");
            return 1;
        }
        Search s{pi.dwProcessId, nullptr};
        while (!s.found && WaitForSingleObject(pi.hProcess, 0) == WAIT_TIMEOUT && Now() - start < 30000) {
            EnumWindows(FindVisible, reinterpret_cast<LPARAM>(&s));
            if (!s.found) Sleep(1);
        }
        if (!s.found) {
            std::fprintf(stderr, "launch_timer: no window appeared\n");
            TerminateProcess(pi.hProcess, 1);
            return 1;
        }
        double shown = Now();
        DWORD_PTR result = 0;
        while (!SendMessageTimeoutW(s.found, WM_NULL, 0, 0, SMTO_NORMAL, 2, &result) && Now() - start < 30000) {
        }
        double answered = Now();
        // Looking costs the window's server a request per control: a pause between looks keeps
        // the looking from slowing the painting it waits for.
        while (Dirty(s.found) && Now() - start < 30000) Sleep(1);
        drawn.push_back(Now() - start);
        visible.push_back(shown - start);
        ready.push_back(answered - start);
        PostMessageW(s.found, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(pi.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
    }
    std::printf("%.1f %.1f %.1f\n", Median(visible), Median(ready), Median(drawn));
    return 0;
}
