# The Windows build: the programs and libraries carry the C++ runtime and the thread library
# within them, so that they need nothing but Windows itself (and HWLINK.dll).
add_link_options(-static -static-libgcc -static-libstdc++)
enable_testing()

add_subdirectory(ui)
add_subdirectory(hwlink)
add_subdirectory(driverlink)
if(BUILD_TESTING)
    add_subdirectory(tests)
endif()
