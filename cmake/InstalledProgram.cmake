# Installation in the usual folders (GNUInstallDirs): programs in bin/, the stand-in driver library
# in the library folder, desktop entries, icons, AppStream data and manual pages under share/.

include(GNUInstallDirs)

# Installed programs find the library folder relative to themselves, so that an installation
# moved under DESTDIR, or packaged, finds its own libhwlink.so.
file(RELATIVE_PATH MX_BIN_TO_LIB ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})

# Each program's desktop entry, AppStream data, manual page and package description live in
# packaging/NAME/; every program shows the card icon.
set(MX_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

# mx_install_program(TARGET NAME [NEEDS_DRIVER])
# Installs the program TARGET as bin/NAME (the build tree keeps TARGET), with NAME.desktop,
# the icon as NAME.svg (which TARGET holds as the resource mx4820.svg for its windows), NAME.1 (compressed) and org.mx4820.TARGET.metainfo.xml from
# packaging/NAME/, all in a package of its own named NAME, described by NAME.description there.
# NEEDS_DRIVER: the package depends on a driver library, the stand-in's package or one that
# provides hwlink-driver.
function(mx_install_program target name)
    cmake_parse_arguments(ARG "NEEDS_DRIVER" "" "" ${ARGN})
    set(source ${MX_PACKAGING_DIR}/${name})
    set(appstream_id org.mx4820.${target})

    # install(TARGETS) keeps the target's file name; the rename into a bin/ shared with other
    # programs follows it, in the install manifest too (paths there are without DESTDIR), which
    # must list the files as installed.
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${name})
    set(bindir "\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}")
    install(CODE "message(STATUS \"Renaming: \$ENV{DESTDIR}${bindir}/${target} to ${name}\")
                  file(RENAME \"\$ENV{DESTDIR}${bindir}/${target}\" \"\$ENV{DESTDIR}${bindir}/${name}\")
                  list(REMOVE_ITEM CMAKE_INSTALL_MANIFEST_FILES \"${bindir}/${target}\")
                  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"${bindir}/${name}\")"
            COMPONENT ${name})

    set(manual ${CMAKE_CURRENT_BINARY_DIR}/${name}.1.gz)
    add_custom_command(OUTPUT ${manual}
        COMMAND gzip -9nc ${source}/${name}.1 > ${manual}
        DEPENDS ${source}/${name}.1
        COMMENT "Compressing the manual page of ${name}")
    add_custom_target(${name}-manual ALL DEPENDS ${manual})

    install(FILES ${source}/${name}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
            COMPONENT ${name})
    install(FILES ${MX_PACKAGING_DIR}/mx4820.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${name}.svg
            COMPONENT ${name})
    # The program's windows show the same picture as its desktop entry, compiled in.
    mx_add_resources(${target} ${MX_PACKAGING_DIR}/mx4820.svg)
    install(FILES ${source}/${appstream_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
            COMPONENT ${name})
    install(FILES ${manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT ${name})

    # packaging/CMakeLists.txt makes the packages from this list once every program is known.
    set_property(GLOBAL APPEND PROPERTY MX_INSTALLED_PROGRAMS ${name})
    if(ARG_NEEDS_DRIVER)
        set_property(GLOBAL APPEND PROPERTY MX_PROGRAMS_NEEDING_DRIVER ${name})
    endif()
endfunction()
