#include "UnusableTraces.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

// A FIFO that no one reads would block the program while it loads.
TUnusableTraces::TUnusableTraces() {
    // The process number keeps test processes that run side by side from colliding.
    const std::string fifo = testing::TempDir() + "hwlink-fifo-" + std::to_string(::getpid());
    if (::mkfifo(fifo.c_str(), 0600) != 0) {
        throw std::runtime_error("cannot make the FIFO " + fifo);
    }
    // Noted only once it exists, for the destructor to remove.
    FMadeFiles.push_back(fifo);
    FCases = {
        {"missing folder", "/nonexistent-folder/trace.txt", "No such file or directory"},
        {"FIFO without a reader", fifo, "not a regular file"},
        {"device", "/dev/null", "not a regular file"},
        {"folder", testing::TempDir(), "Is a directory"},
    };
}
