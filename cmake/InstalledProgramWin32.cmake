# Installation on Windows: every program beside the others in one folder, as the installer and the
# zip lay them out, with HWLINK.dll beside them where the stand-in is installed.

# mx_install_program(TARGET NAME [NEEDS_DRIVER]): TARGET.exe, a program of the windowing subsystem
# (no console opens with it), installed in the folder's root. NAME and NEEDS_DRIVER name its Debian
# package on Linux; the Windows installer has one component for all programs.
function(mx_install_program target name)
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
    install(TARGETS ${target} RUNTIME DESTINATION . COMPONENT programs)
endfunction()
