/*
 * Reads an animator's states from JSON and links them to clips. `load` first gives each clip a
 * state of its own, lets the source add or replace states, checks the targets of their transitions
 * and caches the graph for the next instance.
 */
#include "platform/anim/animator_graph.h"

#include <nlohmann/json.hpp>

#include "platform/scene/globals.h"

namespace ironlane {
namespace {

struct Cache {
    // States hold pointers into one clip set, so the key needs the address of its clips as well as
    // that of the source.
    std::map<std::pair<const Json*, const Clip*>, std::shared_ptr<const AnimatorGraph>> graphs;
};

const Clip* clipNamed(const ClipSet& clips, const std::string& name) {
    if (const Clip* clip = clips.find(name)) return clip;
    throw std::invalid_argument(name);
}

AnimatorGraph::Transition readTransition(const Json& source) {
    AnimatorGraph::Transition transition{source.at("to")};
    // Without conditions a transition waits for the end by default; otherwise it would leave the
    // state as soon as it was entered.
    transition.atEnd = source.value("atEnd", !source.contains("when"));
    transition.fade = source.value("fade", transition.fade);
    const Json conditions = source.value("when", Json::object());
    // Parameters are floats, so true and false are compared as 1 and 0.
    for (const auto& [name, value] : conditions.items())
        transition.when[AnimatorGraph::parameterId(name)] = value.is_boolean() ? value.get<bool>() : value.get<float>();
    return transition;
}

AnimatorGraph::State readState(const std::string& name, const Json& source, const ClipSet& clips) {
    const auto parameter = [&source](const char* key) {
        return AnimatorGraph::parameterId(source.value(key, std::string()));
    };
    AnimatorGraph::State state{
        {}, parameter("blend"), parameter("speed"), parameter("mirror"), source.value("overlay", false)};
    for (const Json& entry : source.value("clips", Json::array()))
        state.clips.emplace_back(entry.at(0), clipNamed(clips, entry.at(1)));
    // A state that lists no blend takes the single clip named by "clip", or else the one that
    // shares its own name.
    if (state.clips.empty()) state.clips.emplace_back(0, clipNamed(clips, source.value("clip", name)));
    for (const Json& transition : source.value("next", Json::array())) state.next.push_back(readTransition(transition));
    return state;
}

}  // namespace

int AnimatorGraph::parameterId(std::string_view name) {
    if (name.empty()) return noParameter;
    // FNV-1a.
    std::uint32_t hash = 2166136261u;
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    // 0 is reserved for the empty name, so a text that hashes to it gets 1 instead.
    return hash == noParameter ? 1 : static_cast<int>(hash);
}

std::shared_ptr<const AnimatorGraph> AnimatorGraph::load(const Fields& fields, const ClipSet& clips) {
    const Json* source = fields.raw("states");
    auto& cached = global<Cache>().graphs[{source, clips.clips.data()}];
    if (cached) return cached;
    auto graph = std::make_shared<AnimatorGraph>();
    for (const Clip& clip : clips.clips) graph->states[clip.name].clips = {{0, &clip}};
    try {
        if (source) {
            // Replaces the clip's automatic state as a whole; nothing of it is merged.
            for (const auto& [name, state] : source->items()) graph->states[name] = readState(name, state, clips);
        }
        for (const auto& [name, state] : graph->states) {
            // `at` throws for an unknown target, so a misspelt name fails the load here and not
            // silently in mid-game.
            for (const Transition& transition : state.next) (void)graph->states.at(transition.to);
        }
        // Only a complete graph is cached. After an error the caller gets an empty one, and the
        // next load tries again.
        return cached = graph;
    } catch (const std::exception&) {
        fields.reject("states");
        return std::make_shared<AnimatorGraph>();
    }
}

const AnimatorGraph::State* AnimatorGraph::find(std::string_view name) const {
    const auto found = states.find(name);
    return found == states.end() ? nullptr : &found->second;
}

}  // namespace ironlane
