#pragma once

#include <cstdint>
#include <map>

#include "platform/anim/clip.h"

namespace ironlane {

/// An animator's states and the ways between them, shared by all instances of a template.
struct AnimatorGraph {
    /// By the ids of their names.
    using Parameters = std::map<int, float>;

    static constexpr int noParameter = 0;  ///< The id of the empty name, and of no other.
    /// Parameters are known by these numbers, so that setting one each frame costs no text.
    static int parameterId(std::string_view name);

    struct Transition {
        std::string to;
        Parameters when;     ///< All must have these values.
        bool atEnd = false;  ///< Only once the state has played through.
        float fade = 0.15f;  ///< Seconds.
    };

    struct State {
        /// More than one are blended, each ruling where the parameter `blend` has its value.
        std::vector<std::pair<float, const Clip*>> clips;
        int blend = noParameter;
        int speed = noParameter;   ///< A parameter that scales its time.
        int mirror = noParameter;  ///< A parameter that swaps its left and right.
        bool overlay = false;      ///< Plays once over the running state, on the nodes that it keys.
        std::vector<Transition> next;
    };

    std::map<std::string, State, std::less<>> states;  ///< Every clip is also a state of its own name.

    /// Reads the key "states".
    static std::shared_ptr<const AnimatorGraph> load(const Fields& fields, const ClipSet& clips);

    const State* find(std::string_view name) const;
};

}  // namespace ironlane
