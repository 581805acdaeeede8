// A stand-in Tar32.dll for the tests: answers TarQueryFunctionList and leaves a mark where it was loaded.
#include <windows.h>

#include <cstdio>

// Loaded from a folder where it should not be, the mark in the working folder tells the test.
BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        if (std::FILE* f = std::fopen("tar32-loaded.txt", "wb")) std::fclose(f);
    }
    return TRUE;
}

extern "C" int WINAPI TarQueryFunctionList(int function) { return function == 0 ? 1 : 0; }
