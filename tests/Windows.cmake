# The tests of the Windows build run under Wine, in a prefix of the build tree's own that the first
# configuration makes, since the build already runs the test programs to list their tests. No window
# may open on the user's display: a run must not wait for anyone, so Wine gets no display even where
# there is one, and neither Mono nor Gecko is offered for installation. The tests that make windows
# run on the session's own X server, off screen: a folder of such tests sets
# CMAKE_CROSSCOMPILING_EMULATOR to wine_windowed_emulator before it adds them.
set(wine_prefix ${CMAKE_BINARY_DIR}/wine)
set(wine_environment
    ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY WINEPREFIX=${wine_prefix} WINEDEBUG=-all
    WINEDLLOVERRIDES=mscoree,mshtml=)
set(CMAKE_CROSSCOMPILING_EMULATOR ${wine_environment} ${CMAKE_CROSSCOMPILING_EMULATOR})
if(NOT EXISTS ${wine_prefix}/system.reg)
    message(STATUS "Making the Wine prefix ${wine_prefix}")
    execute_process(COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot --init COMMAND_ERROR_IS_FATAL ANY)
endif()

# One Wine session for the whole run.
foreach(step start stop)
    add_test(NAME wine.${step} COMMAND ${wine_environment} sh ${CMAKE_CURRENT_SOURCE_DIR}/wine-session.sh ${step})
endforeach()
set_tests_properties(wine.start PROPERTIES FIXTURES_SETUP wine)
set_tests_properties(wine.stop PROPERTIES FIXTURES_CLEANUP wine)
list(APPEND test_properties FIXTURES_REQUIRED wine)

# Wine on the display of the session's X server, for the test programs that make windows.
set(wine_windowed_emulator ${wine_environment} sh ${CMAKE_CURRENT_SOURCE_DIR}/wine-display.sh ${MX_WINE})

# GoogleTest, built from its sources for Windows.
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
