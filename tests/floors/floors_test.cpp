/*
 * Reads source files as text and reports includes that reach up to a higher floor, name no floor
 * at all, or pull in an outside library above the platform folder. The order of names in
 * IRONLANE_FLOORS decides what counts as up, since a floor's height is its index in that list. One
 * test runs the scan over the real sources and expects silence; the other builds a small tree in
 * the temp folder and expects exact messages, so the scan itself is tested too.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace ironlane {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

/// The floors from the bottom up, as the build makes their libraries.
std::vector<std::string> floors() {
    std::vector<std::string> all;
    std::string_view rest = IRONLANE_FLOORS;
    // Each turn takes the text before the next comma and drops it together with the comma. "a,b"
    // gives "a" here and leaves "b", which has no comma after it and is added below.
    for (std::size_t comma; (comma = rest.find(',')) != std::string_view::npos; rest.remove_prefix(comma + 1))
        all.emplace_back(rest.substr(0, comma));
    all.emplace_back(rest);
    return all;
}

/// The floor's height, or -1 for a folder that is none.
int height(const std::string& folder) {
    const auto all = floors();
    const auto found = std::find(all.begin(), all.end(), folder);
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

/// A standard header, or one of the few outside libraries that every floor may use.
bool sharedHeader(const std::string& header) {
    // regex_match must cover the whole name, so the first branch takes <vector> but not a name
    // with a dot, digit or capital, such as <stdint.h>.
    static const std::regex shared(R"([a-z_]+|fmt/.+|glm/.+|nlohmann/json(_fwd)?\.hpp)");
    return std::regex_match(header, shared);
}

/// Every include below `root` (a source folder laid out in floors) that breaks the house rules, as "file:line: why".
std::vector<std::string> floorViolations(const fs::path& root) {
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        const fs::path file = fs::relative(entry.path(), root);
        // The first folder below the root is the floor. A file lying directly in the root gets its
        // own name here, which has height -1, so even an include of the lowest floor counts as
        // upward for it.
        const std::string floor = file.begin()->string();
        std::ifstream source(entry.path());
        std::string text;
        // The count goes up in the loop's step, so lines skipped with continue are still counted
        // and the reported number stays right.
        for (int line = 1; std::getline(source, text); ++line) {
            std::smatch match;
            if (!std::regex_search(text, match, include)) continue;
            const std::string header = match[2];
            const auto complain = [&](const std::string& why) {
                found.push_back(fmt::format("{}:{}: {}", file.string(), line, why));
            };
            if (match[1] == "<") {
                if (floor != "platform" && !sharedHeader(header))
                    complain(fmt::format("<{}> is an outside library's header; only platform/ includes those", header));
                continue;
            }
            // Without a slash, find gives npos and substr keeps the whole name, so "garage.h" is
            // looked up as a floor and ends up in the branch below.
            const std::string target = header.substr(0, header.find('/'));
            if (height(target) < 0)
                complain(fmt::format("\"{}\" is in no floor; write its path from src/", header));
            else if (height(target) > height(floor))
                complain(fmt::format("\"{}\" is on a floor above {}/", header, floor));
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

TEST(Floors, TheGameIncludesOnlyDownward) {
    EXPECT_THAT(floorViolations(IRONLANE_SOURCE), IsEmpty());
}

TEST(Floors, AnUpwardOrOutsideIncludeIsNamedWithItsFileAndLine) {
    const fs::path root = fs::path(testing::TempDir()) / "floors";
    // Files left by an interrupted run would add violations of their own.
    fs::remove_all(root);
    const auto write = [&](const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    };
    write("platform/audio/mixer.cpp", "#include <SDL_mixer.h>\n#include \"platform/audio/mixer.h\"\n");
    write("framework/sounds.h",
          "#pragma once\n\n#include <vector>\n#include <fmt/core.h>\n#include \"platform/audio/mixer.h\"\n");
    // The second line has blanks around the # to show that such an include is still found.
    write("framework/ui/window.cpp", "#include \"framework/sounds.h\"\n  #  include \"battle/car.h\"\n");
    write("data/tables.cpp", "#include <nlohmann/json.hpp>\n#include <glm/vec3.hpp>\n#include <yaml-cpp/yaml.h>\n");
    // Only the first include is reported. The one of modes/run.h passes, so modes must not stand
    // above home in the floor list.
    write("home/garage.cpp", "#include \"garage.h\"\n#include \"home/garage.h\"\n#include \"modes/run.h\"\n");
    EXPECT_THAT(
        floorViolations(root),
        ElementsAre(
            "data/tables.cpp:3: <yaml-cpp/yaml.h> is an outside library's header; only platform/ includes those",
            "framework/ui/window.cpp:2: \"battle/car.h\" is on a floor above framework/",
            "home/garage.cpp:1: \"garage.h\" is in no floor; write its path from src/"));
    fs::remove_all(root);
}

}  // namespace
}  // namespace ironlane
