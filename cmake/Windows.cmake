# The Windows build: the programs and libraries carry the C++ runtime and the thread library
# within them, so that they need nothing but Windows itself (and HWLINK.dll).
add_link_options(-static -static-libgcc -static-libstdc++)
# Unicode throughout: the W functions of the Windows API, and its structures' wide strings.
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00)
# The C library's thread-safe time functions (localtime_r), which mingw-w64 gives on request.
add_compile_definitions(_POSIX_THREAD_SAFE_FUNCTIONS)

include(cmake/InstalledProgramWin32.cmake)
