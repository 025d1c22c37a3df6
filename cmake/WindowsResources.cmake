# The Windows resources of a program: the card icon (drawn from packaging/mx4820.svg at the sizes
# Windows shows, with librsvg, and packed with icoutils), the manifest (the common controls'
# current version, the user's rights, each monitor's own scale, UTF-8) and the version information.
find_program(MX_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(MX_ICOTOOL icotool REQUIRED)

set(MX_WINDOWS_ICON ${CMAKE_BINARY_DIR}/generated/mx4820.ico)
set(icon_svg ${PROJECT_SOURCE_DIR}/packaging/mx4820.svg)
set(icon_pngs)
set(icon_commands)
foreach(size 16 20 24 32 40 48 64)
    set(png ${CMAKE_BINARY_DIR}/generated/icon/mx4820-${size}.png)
    list(APPEND icon_pngs ${png})
    list(APPEND icon_commands COMMAND ${MX_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${icon_svg})
endforeach()
# The largest size goes into the icon as a PNG picture, as Windows keeps it.
set(icon_large ${CMAKE_BINARY_DIR}/generated/icon/mx4820-256.png)
add_custom_command(OUTPUT ${MX_WINDOWS_ICON}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated/icon
    ${icon_commands}
    COMMAND ${MX_RSVG_CONVERT} -w 256 -h 256 -o ${icon_large} ${icon_svg}
    COMMAND ${MX_ICOTOOL} -c -o ${MX_WINDOWS_ICON} ${icon_pngs} -r ${icon_large}
    DEPENDS ${icon_svg}
    COMMENT "Drawing the program icon"
    VERBATIM)
add_custom_target(windows_icon DEPENDS ${MX_WINDOWS_ICON})

# mx_add_windows_resources(TARGET DESCRIPTION): TARGET.exe gets the icon, its manifest and its
# version information, described as DESCRIPTION.
function(mx_add_windows_resources target description)
    set(templates ${PROJECT_SOURCE_DIR}/packaging/windows)
    set(manifest ${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest)
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
    configure_file(${templates}/Program.manifest.in ${manifest} @ONLY)
    configure_file(${templates}/Program.rc.in ${rc} @ONLY)
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${MX_WINDOWS_ICON};${manifest}")
    target_sources(${target} PRIVATE ${rc})
    add_dependencies(${target} windows_icon)
endfunction()
