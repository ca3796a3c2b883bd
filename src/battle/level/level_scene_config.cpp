/*
 * Converts a track layout to and from JSON. The single-valued fields of all three record kinds are
 * named once, in eachField, which serves reading and writing alike, so that a field added there is
 * handled in both directions. The two lists are handled separately. Errors travel as exceptions up
 * to FromJson, which turns them into text.
 */
#include "battle/level/level_scene_config.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace ironlane {
namespace {

using Json = nlohmann::json;

/// Metres. Far beyond any track, and small enough that a float still tells one block's end from the next.
constexpr float farthest = 1e6f;

template <class T>
void read(const Json& object, const char* key, T& field) {
    // The current value is the default, so a missing key changes nothing; a value of the wrong
    // type throws.
    field = object.value(key, field);
}

void read(const Json& object, const char* key, float& field) {
    // Read as a double, so that the range is checked before narrowing: 2500000 is refused,
    // -1000000 just passes.
    const double value = object.value(key, double(field));
    if (std::abs(value) > farthest) throw std::out_of_range(std::string(key) + " is out of range");
    field = static_cast<float>(value);
}

void read(const Json& object, const char* key, Vector3& field) {
    if (!object.contains(key)) return;
    read(object[key], "x", field.x);
    read(object[key], "y", field.y);
    read(object[key], "z", field.z);
}

/// Calls `visit(key, field)` for each field that is stored as a single value.
template <class Record, class Visit>
void eachField(Record& record, Visit visit) {
    // Tells the records apart by their members: len marks a block, pos a prop, and the rest is the
    // layout itself. Giving the layout a member with either name would send it down the wrong
    // branch.
    if constexpr (requires { record.len; }) {
        visit("path", record.path);
        visit("z", record.z);
        visit("len", record.len);
    } else if constexpr (requires { record.pos; }) {
        visit("path", record.path);
        visit("pos", record.pos);
        visit("scale", record.scale);
        visit("angle", record.angle);
    } else {
        visit("haveShadowMap", record.haveShadowMap);
        visit("shadowMapPath", record.shadowMapPath);
        visit("shadowMapWidth", record.shadowMapWidth);
        visit("shadowMapHeight", record.shadowMapHeight);
        visit("shadowMapOffset", record.shadowMapOffset);
    }
}

template <class Record>
void readRecord(const Json& object, Record& record) {
    // Overload resolution picks the reader: floats and vectors get their own, which check the
    // range, and other types the template.
    eachField(record, [&](const char* key, auto& field) { read(object, key, field); });
}

template <class Record>
void readList(const Json& object, const char* key, std::vector<Record>& list) {
    if (!object.contains(key)) return;
    // A list that is present replaces the old one instead of adding to it.
    list.clear();
    for (const Json& entry : object[key]) readRecord(entry, list.emplace_back());
}

template <class Record>
Json written(const Record& record) {
    Json object;
    eachField(record, [&]<class T>(const char* key, const T& field) {
        // The library has no conversion for Vector3, so it is spelled out with the keys that the
        // reader expects.
        if constexpr (std::is_same_v<T, Vector3>) {
            object[key] = {{"x", field.x}, {"y", field.y}, {"z", field.z}};
        } else {
            object[key] = field;
        }
    });
    return object;
}

}  // namespace

// After a failure the fields may be partly overwritten, so the caller should discard the object,
// as readSceneFile does.
std::string LevelSceneConfig::FromJson(std::string_view text) {
    try {
        const Json file = Json::parse(text);
        readRecord(file, *this);
        readList(file, "mapBlocks", mapBlocks);
        readList(file, "mapProps", mapProps);
    } catch (const std::exception& error) {
        return error.what();
    }
    // No block leaves nothing to drive on (and re-laying would divide by zero); a block of no length lays no road.
    if (mapBlocks.empty()) return "it has no blocks";
    for (const BlockInfo& block : mapBlocks) {
        if (block.len <= 0) return "block " + block.path + " has no length";
    }
    return {};
}

std::string LevelSceneConfig::ToJson() const {
    Json file = written(*this);
    // Starts both as arrays, so that an empty list is written as [] and not as null.
    file["mapBlocks"] = file["mapProps"] = Json::array();
    for (const BlockInfo& block : mapBlocks) file["mapBlocks"].push_back(written(block));
    for (const PropsInfo& prop : mapProps) file["mapProps"].push_back(written(prop));
    return file.dump();
}

}  // namespace ironlane
