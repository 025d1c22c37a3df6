# Files made from the one list of the driver library's exports (driverlink/HwLinkExports.def) by
# the C preprocessor: the stand-in's version script, and the module-definition files of HWLINK.dll.

# hwlink_exports_file(TEMPLATE OUTPUT [DEFINITIONS NAME=VALUE...]): makes OUTPUT from TEMPLATE,
# which includes the list where the names belong. DEFINITIONS are those of the sources that
# define the exports, so that a name that they rename is listed as they define it.
function(hwlink_exports_file template output)
    cmake_parse_arguments(ARG "" "" "DEFINITIONS" ${ARGN})
    list(TRANSFORM ARG_DEFINITIONS PREPEND -D)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_CXX_COMPILER} -E -P -x c++ -I${PROJECT_SOURCE_DIR} ${ARG_DEFINITIONS} ${template}
                -o ${output}
        DEPENDS ${template} ${PROJECT_SOURCE_DIR}/driverlink/HwLinkExports.def
        COMMENT "Making ${output} from the list of exports"
        VERBATIM)
endfunction()
