// A stand-in Tar32.dll for the tests: loads, but lacks TarQueryFunctionList.
#include <windows.h>

extern "C" int WINAPI TarQueryVersion() { return 100; }
