# The Windows programs under Wine, through the same scripts as on Linux where they apply: each runs
# on a display of its own under openbox (run.sh), in a Wine prefix of the tests' own, and starts a
# program through a wrapper named after its .exe file that runs it under Wine.
set(wine_prefix ${CMAKE_BINARY_DIR}/wine-e2e)
set(wrappers ${CMAKE_CURRENT_BINARY_DIR}/programs)

# The wrapper of each program's .exe file.
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/windows/wine-program.sh.in template)
foreach(target Settings DAC CardCheck settings_broken_form dac_broken_form)
    set(program $<TARGET_FILE_NAME:${target}>)
    set(program_path $<TARGET_FILE:${target}>)
    string(CONFIGURE "${template}" content @ONLY)
    file(GENERATE OUTPUT ${wrappers}/$<TARGET_FILE_NAME:${target}> CONTENT "${content}"
         FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endforeach()

# mx_add_windows_e2e_test(NAME SCRIPT PROGRAM [ARGUMENT...]): runs the script with the wrapper of the
# program and the further arguments.
function(mx_add_windows_e2e_test name script program)
    add_test(NAME ${name} COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/run.sh ${script}
                                  ${wrappers}/$<TARGET_FILE_NAME:${program}> ${ARGN})
    set_tests_properties(${name} PROPERTIES LABELS e2e TIMEOUT ${MX_E2E_TIMEOUT}
        ENVIRONMENT "WINEPREFIX=${wine_prefix};WINEDEBUG=-all;WINEDLLOVERRIDES=mscoree,mshtml=")
endfunction()

mx_add_windows_e2e_test(e2e.windows.settings_exit settings_exit.sh Settings)
mx_add_windows_e2e_test(e2e.windows.settings_help_walk settings_help_walk.sh Settings)
mx_add_windows_e2e_test(e2e.windows.dac_initialize_slider dac_initialize_slider.sh DAC)
mx_add_windows_e2e_test(e2e.windows.dac_paste_nothing dac_paste_nothing.sh DAC)
mx_add_windows_e2e_test(e2e.windows.settings_broken_form settings_broken_form.sh settings_broken_form)
mx_add_windows_e2e_test(e2e.windows.dac_broken_form dac_broken_form.sh dac_broken_form)
# The command line of each program, answered without a display.
mx_add_windows_e2e_test(e2e.windows.settings_command_line command_line.sh Settings "MX-4820 Settings" ${PROJECT_VERSION})
mx_add_windows_e2e_test(e2e.windows.dac_command_line command_line.sh DAC "MX-4820 DAC" ${PROJECT_VERSION})
mx_add_windows_e2e_test(e2e.windows.cardcheck_command_line command_line.sh CardCheck "MX-4820 Card Check"
                        ${PROJECT_VERSION})
# CardCheck's list and A/D inputs through the stand-in beside it, and a stranger's HWLINK.dll in the
# current folder, which the programs that bind the library at run time never load.
mx_add_windows_e2e_test(e2e.windows.cardcheck windows/cardcheck.sh CardCheck)
mx_add_windows_e2e_test(e2e.windows.stranger_library windows/stranger_library.sh CardCheck
                        ${wrappers}/$<TARGET_FILE_NAME:Settings> $<TARGET_FILE:stranger_hwlink>)
