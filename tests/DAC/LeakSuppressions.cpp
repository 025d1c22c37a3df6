// fontconfig keeps what it allocates while Qt first lays out text until the process ends, and
// does not free it then; LeakSanitizer (the sanitizer build) would report that in every test.

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
