#pragma once
// The scratch folder of a fuzzer that works through files: made once in memory (/dev/shm, where
// the engine's synced writes cost nothing; /tmp where there is none), set as the engine's
// writable folder and removed when the fuzzer exits.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/Files.h"

namespace fuzz {

inline std::string& folderPath() {
    static std::string path;
    return path;
}

// Makes the folder (ending with '/') on the first call and returns it.
inline const std::string& scratchFolder() {
    std::string& path = folderPath();
    if (path.empty()) {
        std::error_code ec;
        const bool shm = std::filesystem::is_directory("/dev/shm", ec);
        std::string pattern = std::string(shm ? "/dev/shm" : "/tmp") + "/tolvaro-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        path = pattern + "/";
        engine::Files::shared().setWritableFolder(path);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(folderPath(), ec);
        });
    }
    return path;
}

// Writes `data` to `name` in the scratch folder.
inline void writeScratch(const std::string& name, const uint8_t* data, size_t size) {
    if (!engine::Files::writeAtomically(scratchFolder() + name, data, size)) std::abort();
}

}  // namespace fuzz
