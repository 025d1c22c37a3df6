#include "UnusableTraces.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

std::string SystemReason(DWORD error) {
    return std::system_category().message(static_cast<int>(error));
}

} // namespace

// NUL is a device that takes every write, as /dev/null does.
TUnusableTraces::TUnusableTraces()
    : FCases{
          {"missing folder", testing::TempDir() + "nonexistent-folder\\trace.txt",
           SystemReason(ERROR_PATH_NOT_FOUND)},
          {"device", "NUL", "not a regular file"},
          {"folder", testing::TempDir(), SystemReason(ERROR_ACCESS_DENIED)},
      } {}
