// Runs one benchmark case in a process of its own and takes what it prints.
#pragma once

#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

// The whole standard output of a shell command, or nothing when it can't be started or ends
// with a status other than 0.
[[nodiscard]] inline std::optional<std::string> case_output(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) {
        return std::nullopt;
    }
    std::string output;
    std::array<char, 512> buffer = {};
    while (std::fgets(buffer.data(), int(buffer.size()), pipe.get()) != nullptr) {
        output += buffer.data();
    }
    if (pclose(pipe.release()) != 0) {
        return std::nullopt;
    }
    return output;
}
