# The Linux build: the layer's backend on Qt 6, JPEG files through libjpeg, the tests on
# GoogleTest and Qt Test, and the installation for the Debian packages.
find_package(Qt6 REQUIRED COMPONENTS Widgets Svg PrintSupport)
find_package(JPEG REQUIRED)
if(BUILD_TESTING OR MX_FUZZ)
    find_package(Qt6 REQUIRED COMPONENTS Test)
endif()
if(BUILD_TESTING)
    find_package(GTest REQUIRED)
endif()

include(cmake/InstalledProgram.cmake)
include(cmake/RunPath.cmake)
include(cmake/Hardening.cmake)
