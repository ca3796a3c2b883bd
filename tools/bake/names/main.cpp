/*
 * Generates C++ headers of constants from the content files, so that code refers to content by
 * name and a name that is gone no longer compiles. Each header has a function that gathers entries
 * in a Names object, formats them with block and saves them with write. Values are kept as C++
 * source text, so they can be expressions as well as numbers. A name must be unique within its
 * Names object, but different headers may share it.
 */
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "bake/common/step.h"

namespace ironlane::bake {
namespace {

/// Constants by name, each with where it was given, for one generated header.
class Names {
public:
    Names(std::string header, std::string about) : header(std::move(header)), about(std::move(about)) {}

    void add(const std::string& name, std::string value, const Source& origin) {
        // The test for an empty name comes first because name[0] is read next. "RobotDeath"
        // passes, while "robotDeath" and "Robot_Death" fail.
        const bool word = !name.empty() && std::isupper(static_cast<unsigned char>(name[0])) &&
                          std::all_of(name.begin(), name.end(), [](char c) { return std::isalnum(c); });
        if (!word) origin.fail(fmt::format("\"{}\" is no name for code: write it in PascalCase", name));
        // emplace leaves an existing entry alone, so on a clash `other` still holds the place
        // where the name was first given, for the message.
        const auto [other, added] = values.emplace(name, std::pair(std::move(value), origin.where()));
        if (!added) origin.fail(fmt::format("the name {} is also given at {}", name, other->second.second));
    }

    /// One namespace of constants of this type.
    std::string block(const std::string& space, const std::string& type) const {
        // Doubled braces are how fmt writes a single one. The map sorts by name, so reordering the
        // content does not change the header.
        std::string text = fmt::format("namespace ironlane::{} {{\n\n", space);
        for (const auto& [name, value] : values)
            text += fmt::format("inline constexpr {} {} = {};\n", type, name, value.first);
        return text + fmt::format("\n}}  // namespace ironlane::{}\n", space);
    }

    // `includes` goes straight before the blocks, so it must end with its own blank line or be
    // empty.
    void write(const Step& step, const std::string& includes, const std::string& blocks) const {
        writeFile(
            step.generatedDir() + "/framework/names/" + header,
            fmt::format("#pragma once\n\n// Written by the bake from content/; {}\n\n{}{}", about, includes, blocks));
    }

    // Each name leads to its value as C++ text and the place it came from.
    std::map<std::string, std::pair<std::string, std::string>> values;

private:
    std::string header, about;
};

/// "robot_death" as "RobotDeath".
std::string pascalCase(const std::string& words) {
    std::string name;
    bool start = true;
    for (const char c : words) {
        if (c == '_' || c == '-' || c == ' ') {
            start = true;
        } else {
            // Letters inside a word keep their case, so "UI_tap" becomes "UITap". Several
            // separators in a row count as one.
            name += start ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            start = false;
        }
    }
    return name;
}

// Only texts with a `key` get a constant. Its value is the entry's id, pasted in as it stands, so
// that id must be valid as an int.
void texts(const Step& step) {
    Names names("texts.h", "the texts that code names, by their `key`.");
    for (const Source& file : step.sources("texts"))
        for (const auto& [id, text] : file.entries())
            if (const Source key = text["key"]) names.add(key.text(), id, key);
    names.write(step, "", names.block("Text", "int"));
}

void sounds(const Step& step) {
    Names names("sounds.h", "the rows of the sound table, named after their clips.");
    for (const Source& row : Source::load(step.contentDir + "/tables/sounds.yaml").at("SoundSet").items()) {
        const std::string clip = row.at("clipPath").text();
        // Only the file name counts: "sfx/robot_death" gives RobotDeath. Without a slash, rfind
        // gives npos, and npos + 1 wraps to 0, which keeps the whole path. Clips of the same name
        // in two folders clash, and add reports it.
        names.add(pascalCase(clip.substr(clip.rfind('/') + 1)), std::to_string(row.at("id").integer()), row);
    }
    names.write(step, "", names.block("Sound", "int"));
}

void layers(const Step& step) {
    Names numbers("layers.h", "the layers' numbers, and the masks of one layer each.");
    // Copied while still empty, just to have a second set of names. Only `numbers` is written,
    // with the block of the masks appended to its own.
    Names masks = numbers;
    for (const auto& [name, layer] : Source::load(step.contentDir + "/layers.yaml").entries()) {
        const int number = layer.at("number").integer();
        numbers.add(name, std::to_string(number), layer);
        // Layer 5 gets the mask LayerMask(1) << 5, which is 32.
        masks.add(name, fmt::format("LayerMask(1) << {}", number), layer);
    }
    numbers.write(step, "#include \"platform/scene/layers.h\"\n\n",
                  numbers.block("Layer", "int") + "\n" + masks.block("LayerBit", "LayerMask"));
}

// A row can have several names, and each becomes a constant with that row's id. Names must be
// unique across all table files, since they share one header.
void tuning(const Step& step) {
    Names names("tuning.h", "the rows of the tuning table by name.");
    for (const Source& file : step.sources("tables"))
        for (const Source& row : file["AnythingSet"].items())
            for (const Source& name : row.at("name").items())
                names.add(name.text(), std::to_string(row.at("id").integer()), name);
    names.write(step, "", names.block("TuningId", "int"));
}

void bakeNames(Step& step) {
    texts(step);
    sounds(step);
    layers(step);
    tuning(step);
}

}  // namespace
}  // namespace ironlane::bake

int main(int argc, char** argv) {
    return ironlane::bake::runStep(argc, argv, ironlane::bake::bakeNames);
}
