#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/math/ease.h"
#include "platform/scene/fields.h"

namespace ironlane {

/// How far a node is from where its template put it.
struct NodePose {
    enum Channel { At, Turn, Scale, ChannelCount };

    /// Metres added, Euler degrees turned, and factors.
    std::array<Vector3, ChannelCount> channels{Vector3(), Vector3(), Vector3(1)};
};

/// One entry for each node of a `ClipSet`.
using Pose = std::vector<NodePose>;

struct Clip {
    struct Key {
        float time;  ///< Seconds.
        Vector3 value;
        Ease ease;  ///< Of the way to this key.
    };

    struct Track {
        int node;
        NodePose::Channel channel;
        std::vector<Key> keys;
    };

    std::string name;
    float length = 1;  ///< Seconds.
    bool loop = false;
    std::vector<Track> tracks;

    /// Wraps or clamps a time.
    float within(float time) const;
};

/// The clips of one component and the nodes that they move, shared by all instances of a template.
class ClipSet {
public:
    std::vector<Clip> clips;  ///< By name.
    std::vector<std::string> nodes;
    std::vector<int> opposites;  ///< Each node's counterpart on the other side, or itself.

    /// Reads the key "clips".
    static std::shared_ptr<const ClipSet> load(const Fields& fields);

    const Clip* find(std::string_view name) const;
    /// Moves the channels that the clip keys toward their values at that time; `mirrored` swaps left and right.
    void sample(const Clip& clip, float time, float weight, bool mirrored, Pose& pose) const;

private:
    Clip readClip(const std::string& name, const Json& source, const Fields& fields);
    void readPose(Clip& clip, Clip::Key key, const Json& pose, const Fields& fields);
    void addKey(Clip& clip, int node, NodePose::Channel channel, const Clip::Key& key) const;
    int nodeNamed(const std::string& name);
};

/// A clip set's nodes in one instance.
class Rig {
public:
    void bind(const ClipSet& clips, const Fields& fields);
    /// Writes only the channels that some clip keys, on either side of a pair: any clip may be played mirrored.
    void apply(const Pose& pose) const;

private:
    struct Joint {
        Ref<SceneObject> node;
        Vector3 position;
        Quat rotation;
        Vector3 scale;
        std::array<bool, NodePose::ChannelCount> keyed{};
    };

    std::vector<Joint> joints;
};

}  // namespace ironlane
