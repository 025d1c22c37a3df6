# mx_add_resources(TARGET FILE...)
# Compiles each file into TARGET as a resource registered under its file name, so that
# ui::FindResource("name") returns its bytes. Used for stored forms and pictures.
set(MX_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/EmbedResource.cmake)

function(mx_add_resources target)
    foreach(file IN LISTS ARGN)
        get_filename_component(abs ${file} ABSOLUTE)
        get_filename_component(name ${file} NAME)
        string(MAKE_C_IDENTIFIER ${name} id)
        set(out ${CMAKE_CURRENT_BINARY_DIR}/resources/${target}_${id}.cpp)
        add_custom_command(
            OUTPUT ${out}
            COMMAND ${CMAKE_COMMAND} -DINPUT=${abs} -DOUTPUT=${out} -DNAME=${name} -DID=${id}
                    -P ${MX_EMBED_SCRIPT}
            DEPENDS ${abs} ${MX_EMBED_SCRIPT}
            COMMENT "Embedding resource ${name}")
        target_sources(${target} PRIVATE ${out})
    endforeach()
endfunction()
