# Checks the includes of a part's files against the parts it may use: an include of a part that it
# may not use, or of a Qt header where Qt is not allowed, fails the build, naming the file, the
# include and what the part may use. Run by mx_check_includes with -D arguments:
#   PART     the part's name, for the message
#   ALLOWED  the folders of the repository that its files may include from (";"-separated)
#   QT       ON where Qt's headers may be included
#   FILES    the files to check
#   STAMP    written when all is well
foreach(file ${FILES})
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line ${includes})
        if(line MATCHES "#[ \t]*include[ \t]*\"(ui/[a-z]+)/")
            list(FIND ALLOWED ${CMAKE_MATCH_1} found)
            if(found EQUAL -1)
                message(FATAL_ERROR "${file}: ${line}: ${PART} may include from ${ALLOWED} only")
            endif()
        elseif(line MATCHES "#[ \t]*include[ \t]*<Q" AND NOT QT)
            message(FATAL_ERROR "${file}: ${line}: only the Qt backend includes Qt")
        endif()
    endforeach()
endforeach()
file(TOUCH ${STAMP})
