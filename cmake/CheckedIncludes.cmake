# mx_check_includes(TARGET PART ALLOWED...): the target's build checks first that the sources and
# headers of its folder include from the allowed folders of the repository only (ui/base, ...),
# Qt nowhere unless ALLOWED names QT, and the Windows API nowhere unless it names WIN32API; an
# include that runs up fails the build.
function(mx_check_includes target part)
    set(allowed ${ARGN})
    foreach(platform QT WIN32API)
        set(allows_${platform} OFF)
        if("${platform}" IN_LIST allowed)
            set(allows_${platform} ON)
            list(REMOVE_ITEM allowed ${platform})
        endif()
    endforeach()
    get_target_property(folder ${target} SOURCE_DIR)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.h ${folder}/*.cpp)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_includes.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DPART=${part} "-DALLOWED=${allowed}" -DQT=${allows_QT} -DWIN32API=${allows_WIN32API} "-DFILES=${files}" -DSTAMP=${stamp}
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
        DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
        COMMENT "Checking the includes of ${part}" VERBATIM)
    add_custom_target(${target}_includes DEPENDS ${stamp})
    add_dependencies(${target} ${target}_includes)
endfunction()
