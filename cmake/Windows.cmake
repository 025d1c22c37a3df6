# The Windows build: the programs and libraries carry the C++ runtime and the thread library
# within them, so that they need nothing but Windows itself (and HWLINK.dll).
add_link_options(-static -static-libgcc -static-libstdc++)
# Unicode throughout: the W functions of the Windows API, and its structures' wide strings.
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00)
# The C library's thread-safe time functions (localtime_r), which mingw-w64 gives on request.
add_compile_definitions(_POSIX_THREAD_SAFE_FUNCTIONS)

include(cmake/WindowsResources.cmake)
include(cmake/InstalledProgramWin32.cmake)

# The installer and the zip (packaging/windows), which the tests install and read.
set(MX_WINDOWS_PACKAGE_NAME MX-4820-${PROJECT_VERSION})
set(MX_WINDOWS_INSTALLER ${CMAKE_BINARY_DIR}/packages/${MX_WINDOWS_PACKAGE_NAME}-setup.exe)
set(MX_WINDOWS_ZIP ${CMAKE_BINARY_DIR}/packages/${MX_WINDOWS_PACKAGE_NAME}-win32.zip)
