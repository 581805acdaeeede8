// A stand-in for a virus scanner or a sync client: holds a file open without sharing, so that no
// one else can read, replace or delete it, for a given time.
//   hold_file PATH MILLISECONDS [COMMAND_LINE]
// Prints "holding" once the file is held. With a command line, starts it at that moment, lets the
// file go after the time and then waits for the command; its exit status becomes this program's.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

int wmain(int argc, wchar_t** argv) {
    if (argc != 3 && argc != 4) {
        std::fputs("usage: hold_file PATH MILLISECONDS [COMMAND_LINE]\n", stderr);
        return 2;
    }
    HANDLE held = CreateFileW(argv[1], GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (held == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "hold_file: cannot open the file (error %lu)\n", GetLastError());
        return 2;
    }
    std::puts("holding");
    std::fflush(stdout);
    PROCESS_INFORMATION process{};
    if (argc == 4) {
        std::wstring command = argv[3];
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
            std::fprintf(stderr, "hold_file: cannot start the command (error %lu)\n", GetLastError());
            return 2;
        }
    }
    Sleep(static_cast<DWORD>(std::wcstoul(argv[2], nullptr, 10)));
    CloseHandle(held);
    if (argc == 3) return 0;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    return static_cast<int>(status);
}
