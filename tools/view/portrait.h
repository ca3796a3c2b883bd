#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/render/image.h"
#include "platform/scene/scene_object.h"

/// Pictures of single templates, for the viewer and the icons.
namespace ironlane::portrait {

/// What is pictured.
struct Subject {
    std::string path;
    std::vector<std::pair<std::string, std::string>> attachments;  ///< A node, and a template to put on it.
    std::vector<std::string> shown;                                ///< Nodes to switch on.
    std::vector<std::string> hidden;                               ///< Nodes to switch off.
    std::string clip;                                              ///< A clip or state to play.
    std::vector<std::pair<std::string, float>> parameters;         ///< Of its animators.
};

/// How it is pictured.
struct View {
    int width = 400;
    int height = 400;
    float yaw = 35;          ///< Degrees round the subject: 0 shows its front, 90 its right side.
    float pitch = 18;        ///< Degrees above it.
    float roll = 0;          ///< Degrees that the camera is turned about its line of sight.
    float fieldOfView = 26;  ///< Degrees from the bottom edge to the top.
    float fill = 0.9f;       ///< The share of the picture that the subject spans.
    Color background;
    std::optional<Vector3> eye;  ///< Looks from here at `target`, in place of framing the subject.
    Vector3 target;
};

/// A subject standing at the origin, with its bodies held still. Throws `std::runtime_error` for an unknown name.
class Sitting {
public:
    explicit Sitting(const Subject& subject);
    Sitting(const Sitting&) = delete;
    ~Sitting();

    /// Lets time pass until that many seconds after the start.
    void runUntil(float seconds);
    /// The corners of all visible meshes.
    std::vector<Vector3> points() const;
    int triangleCount() const;
    /// A picture that takes in all of `framed`.
    Image take(const View& view, const std::vector<Vector3>& framed) const;

private:
    SceneObject& node(const std::string& name) const;

    SceneObject& stage;
    float clock = 0;
};

/// Opens an offscreen display with clear air. Throws `std::runtime_error` when there is none to be had.
void openStudio();

}  // namespace ironlane::portrait
