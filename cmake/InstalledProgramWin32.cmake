# Installation on Windows: every program beside the others in one folder, as the installer and the
# zip lay them out, with HWLINK.dll beside them where the stand-in is installed.

# mx_install_program(TARGET NAME [NEEDS_DRIVER]): TARGET.exe, a program of the windowing subsystem
# (no console opens with it) with its icon, manifest and version information, installed in the
# folder's root. Its description is the summary line of packaging/NAME/NAME.description, which
# the Debian package shows too; NEEDS_DRIVER concerns the Debian packages only.
function(mx_install_program target name)
    file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/${name}/${name}.description summary LIMIT_COUNT 1)
    string(SUBSTRING "${summary}" 0 1 first)
    string(SUBSTRING "${summary}" 1 -1 rest)
    string(TOUPPER ${first} first)
    set(summary "${first}${rest}")
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
    mx_add_windows_resources(${target} "${summary}")
    # The card icon that the program gives its windows: the backend shows the icon resource drawn
    # from the same picture.
    mx_add_resources(${target} ${PROJECT_SOURCE_DIR}/packaging/mx4820.svg)
    install(TARGETS ${target} RUNTIME DESTINATION . COMPONENT programs)
endfunction()
