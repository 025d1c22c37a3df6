# Checks the includes of a part's files against the parts it may use: an include of a part that it
# may not use, or of a header of Qt or of the Windows API where it is not allowed, fails the build, naming the file, the
# include and what the part may use. Run by mx_check_includes with -D arguments:
#   PART     the part's name, for the message
#   ALLOWED  the folders of the repository that its files may include from (";"-separated)
#   QT       ON where Qt's headers may be included
#   WIN32API ON where the Windows API's headers may be included
#   FILES    the files to check
#   STAMP    written when all is well
# The Windows API's headers, as the Windows SDK and mingw-w64 name them.
set(windows_headers
    "([Ww]indows|[Ww]in[a-z0-9]+|commctrl|commdlg|richedit|shl[a-z]+|shellapi|ole[a-z0-9]*|objbase|oleacc|uxtheme|dwmapi)")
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
        elseif(line MATCHES "#[ \t]*include[ \t]*<${windows_headers}\\.h>" AND NOT WIN32API)
            message(FATAL_ERROR "${file}: ${line}: only the Windows backend includes the Windows API")
        endif()
    endforeach()
endforeach()
file(TOUCH ${STAMP})
