#include "ChildProcess.h"

#include "ChildEnvironment.h"

#include <cwchar>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <windows.h>

namespace {

std::wstring Utf16(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end())).wstring();
}

std::string Utf8(const std::wstring& utf16) {
    const std::u8string text = std::filesystem::path(utf16).u8string();
    return {text.begin(), text.end()};
}

std::vector<std::string> InheritedEnvironment() {
    std::vector<std::string> inherited;
    wchar_t* const block = ::GetEnvironmentStringsW();
    for (const wchar_t* entry = block; *entry != L'\0'; entry += std::wcslen(entry) + 1)
        inherited.push_back(Utf8(entry));
    ::FreeEnvironmentStringsW(block);
    return inherited;
}

// The environment block of CreateProcessW: each "NAME=value" ended by a null character, and one more
// null character at the end.
std::wstring EnvironmentBlock(const std::vector<std::string>& variables) {
    std::wstring block;
    for (const std::string& variable : ChildEnvironment(InheritedEnvironment(), variables)) {
        block += Utf16(variable);
        block += L'\0';
    }
    block += L'\0';
    return block;
}

// Owns a handle and closes it when it goes.
struct THandle {
    HANDLE Value = nullptr;
    THandle() = default;
    explicit THandle(HANDLE value) : Value(value) {}
    ~THandle() { Close(); }
    void Close() {
        if (Value != nullptr && Value != INVALID_HANDLE_VALUE)
            ::CloseHandle(Value);
        Value = nullptr;
    }
    THandle(const THandle&) = delete;
    THandle& operator=(const THandle&) = delete;
};

// A pipe whose writing end the child inherits and whose reading end stays with the test.
struct TPipe {
    THandle Read;
    THandle Write;
    TPipe() {
        SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        if (!::CreatePipe(&Read.Value, &Write.Value, &inheritable, 0) ||
            !::SetHandleInformation(Read.Value, HANDLE_FLAG_INHERIT, 0))
            throw std::runtime_error("cannot make a pipe for a child process");
    }
};

// The C library of a Windows program writes each line break as CR LF; the tests read text, as a
// stream opened in text mode does, with a line break of its own.
void ReadAsText(std::string& text) {
    for (std::size_t found = text.find("\r\n"); found != std::string::npos; found = text.find("\r\n", found))
        text.erase(found, 1);
}

// Reads the pipe to its end, which comes when the child and everything it started have closed it.
std::thread Drain(HANDLE pipe, std::string& into) {
    return std::thread([pipe, &into] {
        char buffer[4096];
        DWORD count = 0;
        while (::ReadFile(pipe, buffer, sizeof buffer, &count, nullptr) && count > 0)
            into.append(buffer, count);
        ReadAsText(into);
    });
}

} // namespace

ChildProcess ChildProcess::Run(const std::string& program, const std::vector<std::string>& variables,
                               const std::string& folder) {
    TPipe output;
    TPipe errors;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = output.Write.Value;
    startup.hStdError = errors.Write.Value;

    const std::wstring path = std::filesystem::absolute(Utf16(program)).wstring();
    std::wstring commandLine = L"\"" + path + L"\"";
    std::wstring environment = EnvironmentBlock(variables);
    const std::wstring currentFolder = folder.empty() ? std::wstring() : Utf16(folder);
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                          CREATE_UNICODE_ENVIRONMENT | CREATE_NO_WINDOW, environment.data(),
                          currentFolder.empty() ? nullptr : currentFolder.c_str(), &startup, &started))
        throw std::runtime_error("cannot start " + program);
    const THandle process(started.hProcess);
    const THandle thread(started.hThread);
    // Only the child holds the writing ends now, so that the pipes end when it does.
    output.Write.Close();
    errors.Write.Close();

    ChildProcess child;
    std::thread outputReader = Drain(output.Read.Value, child.Output);
    std::thread errorsReader = Drain(errors.Read.Value, child.Errors);
    const auto limit = std::chrono::duration_cast<std::chrono::milliseconds>(TimeLimit);
    if (::WaitForSingleObject(process.Value, static_cast<DWORD>(limit.count())) == WAIT_TIMEOUT) {
        // A program that hangs must fail its test, not hold up the whole run.
        child.TimedOut = true;
        ::TerminateProcess(process.Value, 1);
        ::WaitForSingleObject(process.Value, INFINITE);
    }
    outputReader.join();
    errorsReader.join();
    DWORD exitCode = 0;
    ::GetExitCodeProcess(process.Value, &exitCode);
    child.ExitCode = static_cast<int>(exitCode);
    return child;
}
