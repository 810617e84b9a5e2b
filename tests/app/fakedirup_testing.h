#pragma once
// The stand-in update module in a test's folder, with the controls it exports.
#include "u_dirup.h"

#include <QLibrary>

#include <cstdint>
#include <filesystem>
#include <string>

class tfakedirup {
public:
    // Copied to <folder>dirup.so, where the program looks for it beside its executable: each
    // folder's copy is a module of its own.
    explicit tfakedirup(const std::string& folder, const std::string& relative = dirup_module)
        : path_(folder + relative)
    {
        std::filesystem::create_directories(std::filesystem::path(path_).parent_path());
        std::filesystem::copy_file(ZIZ_FAKE_DIRUP, path_, std::filesystem::copy_options::overwrite_existing);
        lib_.setFileName(QString::fromStdString(path_));
        if (lib_.load()) {
            script = reinterpret_cast<void (*)(int32_t, const char*, int32_t, int32_t)>(lib_.resolve("fake_script"));
            release = reinterpret_cast<void (*)()>(lib_.resolve("fake_release"));
            calls = reinterpret_cast<int32_t (*)()>(lib_.resolve("fake_calls"));
            seen = reinterpret_cast<const char* (*)()>(lib_.resolve("fake_seen"));
        }
    }
    bool loaded() const { return script && release && calls && seen; }
    const std::string& path() const { return path_; }

    enum : int32_t { answers = 0, throws = 1, blocks = 2 };
    void (*script)(int32_t result, const char* text, int32_t site, int32_t mode) = nullptr;
    void (*release)() = nullptr;
    int32_t (*calls)() = nullptr;
    const char* (*seen)() = nullptr;

private:
    std::string path_;
    QLibrary lib_;
};
