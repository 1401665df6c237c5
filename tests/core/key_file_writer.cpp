// A small program for the key file tests that must watch a whole process: it writes a key file
// with write_key_file and ends with 0, or with 20 plus the failure's number. Another thread,
// which takes any signal sent to the process as readily as the writing one, runs meanwhile.
//   key_file_writer PATH KEY_TEXT
#include "core/key_file.h"

#include <chrono>
#include <cstdio>
#include <thread>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PATH KEY_TEXT\n", argv[0]);
        return 2;
    }
    std::jthread bystander([](std::stop_token stop) {
        while (!stop.stop_requested()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    const auto written = sealwright::write_key_file(argv[2], argv[1]);
    return written ? 0 : 20 + static_cast<int>(written.failure());
}
