# The hardening that Debian builds its packages with (dpkg-buildflags with hardening=+all): the
# stack protector and stack clash protection, control-flow protection, format string checks,
# relocations made read-only and resolved when the program loads (bindnow), and fortified C
# library functions. Fortification needs the optimiser and stands in the way of the sanitizers'
# own checks, so only an optimised build has it, and not in the sanitizer or fuzz tree. Debian's
# compiler makes position-independent executables by itself.
add_compile_options(-fstack-protector-strong -fstack-clash-protection -fcf-protection -Wformat
                    -Werror=format-security)
add_link_options(-Wl,-z,relro -Wl,-z,now)
if(NOT MX_SANITIZE AND NOT MX_FUZZ)
    set(optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
    # Undefined first: some compilers define it already, and a second definition would warn.
    add_compile_options($<${optimised}:-U_FORTIFY_SOURCE> $<${optimised}:-D_FORTIFY_SOURCE=2>)
endif()
