// fontconfig keeps what it allocates while Qt first lays out text until the process ends;
// LeakSanitizer would report that after every run of a target that draws or shows.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
