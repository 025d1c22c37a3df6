/*
 * Binds the library through the dynamic loader and lists its exports by running nm on the file.
 */
#include "HwLinkUnderTest.h"

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <memory>

void HwLinkUnderTest::SetVariable(const char* name, const std::string& value) {
    ::setenv(name, value.c_str(), 1);
}

void* HwLinkUnderTest::Load() {
    // RTLD_NOW makes an unresolved symbol fail here rather than at a later call; RTLD_LOCAL keeps
    // the library's symbols out of the lookups of others, so tests reach them through the handle.
    void* library = ::dlopen(HWLINK_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        throw std::runtime_error(std::string("cannot load the stand-in: ") + ::dlerror());
    }
    return library;
}

void* HwLinkUnderTest::Address(const char* name) const {
    return ::dlsym(FHandle, name);
}

// The dynamic symbols that the library defines, as nm lists them.
std::vector<std::string> HwLinkUnderTest::ExportedNames() const {
    const std::string command =
        std::string(NM_PROGRAM) + " -D --defined-only --format=posix " + HWLINK_LIBRARY;
    // The pointer's deleter is pclose, so the pipe is closed on an exception too.
    const std::unique_ptr<FILE, int (*)(FILE*)> output(::popen(command.c_str(), "r"), ::pclose);
    if (!output) {
        throw std::runtime_error("cannot run " + command);
    }
    std::vector<std::string> names;
    char line[1024];
    while (std::fgets(line, sizeof line, output.get()) != nullptr) {
        const std::string text = line;
        // Each line starts with the symbol's name, ended by a space.
        names.push_back(text.substr(0, text.find(' ')));
    }
    return names;
}
