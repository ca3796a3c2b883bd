/*
 * Reads clips from JSON, samples them into a `Pose` and puts that on the nodes. `ClipSet` numbers
 * the nodes it meets, and tracks, poses and the rig's joints share those indices. Next to each
 * node it keeps the index of its opposite, on which mirrored playback, gaits and two-sided names
 * rest. The values are changes relative to the transforms that `Rig::bind` found.
 */
#include "platform/anim/clip.h"

#include <map>

#include <nlohmann/json.hpp>

#include "platform/scene/globals.h"

namespace ironlane {
namespace {

struct Cache {
    // Keyed by the address of the source, so instances that read the same JSON share a set.
    std::map<const Json*, std::shared_ptr<const ClipSet>> sets;
};

// Mirrors left and right: the x of a position changes sign, as do the turns about y and z, while a
// scale stays as it is.
Vector3 reflected(Vector3 value, NodePose::Channel channel) {
    return value * (channel == NodePose::At     ? Vector3(-1, 1, 1)
                    : channel == NodePose::Turn ? Vector3(1, -1, -1)
                                                : Vector3(1));
}

// Outside its keys a looping track blends from the last key to the first across the seam. With
// keys at 0.2 and 0.8 in a clip of 1 s, a time of 0.9 lies between 0.8 and 1.2 and gives 0.25; a
// time of 0.1 lies between -0.2 and 0.2 and gives 0.75. The track must have a key, which `addKey`
// ensures.
Vector3 valueAt(const Clip& clip, const Clip::Track& track, float time) {
    const auto next = std::ranges::upper_bound(track.keys, time, {}, &Clip::Key::time);
    const bool before = next == track.keys.begin(), after = next == track.keys.end();
    if (!clip.loop && (before || after)) return (before ? track.keys.front() : track.keys.back()).value;
    const Clip::Key& from = before ? track.keys.back() : *(next - 1);
    const Clip::Key& to = after ? track.keys.front() : *next;
    const float progress =
        inverseLerp(from.time - (before ? clip.length : 0), to.time + (after ? clip.length : 0), time);
    // The ease belongs to the key being approached, not to the one left behind.
    return from.value + (to.value - from.value) * applyEase(to.ease, progress);
}

Ease easeNamed(const Json& name) {
    // An unknown name makes `value` throw, which fails the whole load.
    return parseEase(name.get<std::string>()).value();
}

}  // namespace

float Clip::within(float time) const {
    // `floor` also brings negative times into range, as backward playback needs: -0.25 in a clip
    // of 1 s becomes 0.75.
    return loop ? time - std::floor(time / length) * length : clamp(time, 0, length);
}

std::shared_ptr<const ClipSet> ClipSet::load(const Fields& fields) {
    const Json* source = fields.raw("clips");
    auto& cached = global<Cache>().sets[source];
    if (cached) return cached;
    auto set = std::make_shared<ClipSet>();
    try {
        if (source) {
            for (const auto& [name, clip] : source->items()) set->clips.push_back(set->readClip(name, clip, fields));
        }
        // Reached only when no clip threw, so a faulty set is never cached; its caller gets an
        // empty one.
        return cached = set;
    } catch (const std::exception&) {
        fields.reject("clips");
        return std::make_shared<ClipSet>();
    }
}

Clip ClipSet::readClip(const std::string& name, const Json& source, const Fields& fields) {
    for (const auto& [key, value] : source.items()) {
        // A misspelt key fails the load instead of being ignored.
        if (key != "length" && key != "loop" && key != "gait" && key != "ease" && key != "keys")
            throw std::invalid_argument(key);
    }
    const bool gait = source.value("gait", false);
    // The minimum keeps later divisions by the length away from zero. A gait loops unless the
    // source says otherwise.
    Clip clip{name, std::max(source.at("length").get<float>(), 1e-3f), source.value("loop", gait)};
    for (const Json& entry : source.at("keys")) {
        // An entry holds its time first, then objects with poses, and possibly the name of an ease
        // at the end, which overrides the clip's.
        Clip::Key key{entry.at(0), {}, easeNamed(source.value("ease", Json("inOutSine")))};
        if (entry.back().is_string()) key.ease = easeNamed(entry.back());
        for (const Json& pose : entry) {
            if (pose.is_object()) readPose(clip, key, pose, fields);
        }
    }
    // Runs over a copy of the tracks, because `addKey` may add to the clip's own. In a gait of 1
    // s, a key for the right foot at 0.2 gives the left foot its mirror image at 0.7. A node
    // without a partner gets the reflected key on its own track.
    for (const Clip::Track& track : gait ? clip.tracks : std::vector<Clip::Track>()) {
        for (const Clip::Key& key : track.keys) {
            addKey(clip, opposites[track.node], track.channel,
                   {key.time + clip.length / 2, reflected(key.value, track.channel), key.ease});
        }
    }
    return clip;
}

void ClipSet::readPose(Clip& clip, Clip::Key key, const Json& pose, const Fields& fields) {
    static const std::map<std::string, NodePose::Channel> channels{
        {"at", NodePose::At}, {"turn", NodePose::Turn}, {"scale", NodePose::Scale}};
    for (const auto& [name, change] : pose.items()) {
        const bool bothSides = name.ends_with("_*");
        // "arm_*" is read as "arm_r", and the keys for "arm_l" follow by reflection.
        const int node = nodeNamed(bothSides ? name.substr(0, name.size() - 1) + 'r' : name);
        // A bare value is short for a turn.
        const Json changes = change.is_object() ? change : Json{{"turn", change}};
        for (const auto& [channelName, value] : changes.items()) {
            const NodePose::Channel channel = channels.at(channelName);
            if (!fields.convert(value, key.value)) throw std::invalid_argument(name);
            addKey(clip, node, channel, key);
            if (bothSides) addKey(clip, opposites[node], channel, {key.time, reflected(key.value, channel), key.ease});
        }
    }
}

void ClipSet::addKey(Clip& clip, int node, NodePose::Channel channel, const Clip::Key& key) const {
    auto track = std::ranges::find_if(
        clip.tracks, [&](const auto& other) { return other.node == node && other.channel == channel; });
    auto& keys = (track == clip.tracks.end() ? clip.tracks.emplace_back(Clip::Track{node, channel}) : *track).keys;
    // A later key for the same time replaces the earlier one. Together with the sorted insertion
    // this keeps the times strictly rising, which the binary search in `valueAt` relies on.
    std::erase_if(keys, [&](const Clip::Key& other) { return other.time == key.time; });
    keys.insert(std::ranges::upper_bound(keys, key.time, {}, &Clip::Key::time), key);
}

// Names that end in "_l" or "_r" enter in pairs, even if only one is mentioned: a new "foot_l" at
// index 4 brings "foot_r" at 5, and each has the other as its opposite. Any other node is its own
// opposite.
int ClipSet::nodeNamed(const std::string& name) {
    const auto index = static_cast<int>(std::ranges::find(nodes, name) - nodes.begin());
    if (index < std::ssize(nodes)) return index;
    const bool paired = name.ends_with("_l") || name.ends_with("_r");
    nodes.push_back(name);
    opposites.push_back(paired ? index + 1 : index);
    if (paired) {
        nodes.push_back(name.substr(0, name.size() - 1) + (name.back() == 'l' ? 'r' : 'l'));
        opposites.push_back(index);
    }
    return index;
}

const Clip* ClipSet::find(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

void ClipSet::sample(const Clip& clip, float time, float weight, bool mirrored, Pose& pose) const {
    time = clip.within(time);
    for (const Clip::Track& track : clip.tracks) {
        const Vector3 value = valueAt(clip, track, time);
        Vector3& channel = pose[mirrored ? opposites[track.node] : track.node].channels[track.channel];
        // Blends over what the pose already holds, so the order of the calls matters and a weight
        // of 1 replaces it.
        channel = lerp(channel, mirrored ? reflected(value, track.channel) : value, weight);
    }
}

// Takes the nodes' present transforms as the rest pose, so it has to run before a pose is applied
// to them.
void Rig::bind(const ClipSet& clips, const Fields& fields) {
    joints.assign(clips.nodes.size(), {});
    for (std::size_t index = 0; index < joints.size(); ++index) {
        Ref<SceneObject> node;
        if (fields.convert(Json(clips.nodes[index]), node)) {
            joints[index] = {node, node->localPosition(), node->localRotation(), node->localScale()};
        } else {
            // Only reported: the joint stays without a node, and `apply` passes over it.
            fields.reject("clips: " + clips.nodes[index]);
        }
    }
    for (const Clip& clip : clips.clips) {
        for (const Clip::Track& track : clip.tracks) {
            // Marks the opposite too, since mirrored playback writes to that one.
            for (const int node : {track.node, clips.opposites[track.node]}) joints[node].keyed[track.channel] = true;
        }
    }
}

// Writes just the channels that some clip keys, which leaves the others to different code.
// Starting from the stored rest values each time keeps the changes from piling up over the frames.
// `pose` needs an entry for each joint.
void Rig::apply(const Pose& pose) const {
    for (std::size_t index = 0; index < joints.size(); ++index) {
        const auto& [node, position, rotation, scale, keyed] = joints[index];
        const auto& channels = pose[index].channels;
        if (!node) continue;
        if (keyed[NodePose::At]) node->setLocalPosition(position + channels[NodePose::At]);
        if (keyed[NodePose::Turn]) node->setLocalRotation(rotation * fromEuler(channels[NodePose::Turn]));
        if (keyed[NodePose::Scale]) node->setLocalScale(scale * channels[NodePose::Scale]);
    }
}

}  // namespace ironlane
