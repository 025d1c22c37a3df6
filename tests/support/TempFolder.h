#pragma once
// A folder of a test's own in the system's temporary folder, removed with everything in it when the
// object goes.

#include <atomic>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

class TTempFolder {
public:
    explicit TTempFolder(const std::string& prefix)
        : FPath(std::filesystem::temp_directory_path() / UniqueName(prefix)) {
        std::filesystem::create_directories(FPath);
    }
    ~TTempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(FPath, ignored);
    }
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    const std::filesystem::path& Path() const { return FPath; }

private:
    // Random for each process, so that test programs that run at once keep apart, and counted within it.
    static std::string UniqueName(const std::string& prefix) {
        static const unsigned int processPart = std::random_device()();
        static std::atomic<int> made = 0;
        return prefix + "-" + std::to_string(processPart) + "-" + std::to_string(made++);
    }

    std::filesystem::path FPath;
};
