/*
 * Handles files whole and reports failure through return values instead of exceptions from the
 * file system calls. The asset functions only put the asset folder in front of a path and pass it
 * to the general ones.
 */
#include "platform/device/files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/device/device.h"

namespace ironlane {

bool Files::exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> Files::read(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // Fails if the file has become shorter since its size was taken, so a partly filled buffer is
    // never returned.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool Files::write(const std::string& path, std::string_view bytes) {
    // The draft lies in the target's own folder, because rename can replace a file in one step
    // only within one file system.
    const std::string draft = path + ".part";
    std::FILE* file = std::fopen(draft.c_str(), "wb");
    if (!file) return false;
    // The bytes are forced to disk before the rename, so that the final name doesn't come to stand
    // for data still waiting to be written. Empty input skips fwrite, which would report 0 items.
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    if (std::fclose(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    std::remove(draft.c_str());
    return false;
}

bool Files::makeFolders(const std::string& path) {
    std::error_code error;
    // Folders that already exist are no error, so this can be called before every save.
    std::filesystem::create_directories(path, error);
    return !error;
}

std::string Assets::fullPath(std::string_view path) {
    return device().assetsDir + '/' + std::string(path);
}

bool Assets::exists(std::string_view path) {
    return Files::exists(fullPath(path));
}

std::optional<std::string> Assets::read(std::string_view path) {
    return Files::read(fullPath(path));
}

}  // namespace ironlane
