/*
 * Gives bake steps their access to files and the common body of their main. runStep() sets the
 * folders, runs the bake and saves the catalogue only once the bake has returned without a fault.
 * Files that were written before a fault stay.
 */
#include "bake/common/step.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace ironlane::bake {

namespace fs = std::filesystem;

std::vector<std::string> Step::files(std::string_view folder, std::string_view extension) const {
    std::vector<std::string> found;
    const fs::path root = fs::path(contentDir) / folder;
    if (!fs::exists(root)) return found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() == extension) found.push_back(entry.path());
    }
    // The order of a directory's entries is unspecified; sorting makes each run read the files in
    // the same order.
    std::ranges::sort(found);
    return found;
}

std::vector<Source> Step::sources(std::string_view folder) const {
    std::vector<Source> loaded;
    for (const std::string& file : files(folder, ".yaml")) loaded.push_back(Source::load(file));
    return loaded;
}

void Step::write(std::string_view path, std::string_view bytes) const {
    writeFile(fs::path(assetsDir) / path, bytes);
}

std::string Step::generatedDir() const {
    // "build/assets" gives "build/generated", but with a slash at its end it would give
    // "build/assets/generated".
    return fs::path(assetsDir).parent_path() / "generated";
}

std::string readFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Error(file + ": cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const std::string& file, std::string_view bytes) {
    // An unchanged file keeps its modification time, so a build that goes by it does not redo what
    // depends on the file.
    if (fs::exists(file) && readFile(file) == bytes) return;
    fs::create_directories(fs::path(file).parent_path());
    std::ofstream out(file, std::ios::binary);
    // Flushing here brings a full disk to light; the destructor would swallow the failure.
    if (!out.write(bytes.data(), std::ssize(bytes)).flush()) throw Error(file + ": cannot be written");
}

int runStep(int argc, char** argv, const std::function<void(Step&)>& bake) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s CONTENT_FOLDER ASSETS_FOLDER CATALOGUE_FILE\n", argv[0]);
        return 2;
    }
    try {
        Step step{argv[1], argv[2]};
        bake(step);
        // absolute() gives a bare file name a parent folder.
        fs::create_directories(fs::absolute(argv[3]).parent_path());
        step.catalogue.save(argv[3]);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

}  // namespace ironlane::bake
