# Script mode: writes OUTPUT, a C++ source that registers the bytes of INPUT under NAME.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" hexlen)
math(EXPR size "${hexlen} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){32})" "\\1\n" bytes "${bytes}")
file(WRITE ${OUTPUT} "// Generated from ${NAME}; do not edit.\n#include \"ui/base/Resources.h\"\n\nnamespace {\nconst unsigned char ${ID}_data[${size} + 1] = {\n${bytes}0};\nconst ui::TResourceRegistrar ${ID}_registrar(\"${NAME}\", ${ID}_data, ${size});\n} // namespace\n")
