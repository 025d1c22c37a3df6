# Every program, in the build tree and installed, has one run path: the folder of libhwlink.so
# relative to its own ($ORIGIN), as the installation lays them out. The build tree puts its shared
# libraries where that leads from its bin/, so a program is linked with its final run path and
# nothing rewrites it at installation. A run path to be rewritten is padded by CMake with an empty
# element, which the loader reads as the current folder: a copied bin/ would then load a
# stranger's libhwlink.so from wherever the user started it.

cmake_path(ABSOLUTE_PATH MX_BIN_TO_LIB BASE_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} NORMALIZE
           OUTPUT_VARIABLE CMAKE_LIBRARY_OUTPUT_DIRECTORY)
cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${CMAKE_LIBRARY_OUTPUT_DIRECTORY} NORMALIZE library_folder_inside)
if(NOT library_folder_inside)
    message(FATAL_ERROR "The library folder ${CMAKE_INSTALL_FULL_LIBDIR} lies too far from the program "
                        "folder ${CMAKE_INSTALL_FULL_BINDIR} to lay the build tree out the same way")
endif()
set(CMAKE_BUILD_WITH_INSTALL_RPATH ON)
set(CMAKE_INSTALL_RPATH "$ORIGIN/${MX_BIN_TO_LIB}")
