/*
 * Draws the scene for one camera at a time, and answers questions about its projection. Drawing
 * gathers a `View` from the camera and the render settings, lets visible renderers submit to a
 * list, and only then binds the target, clears it and paints. Listeners are told at the start,
 * before the list is filled and after the end, and may draw with other cameras at those points.
 * Live cameras share one global list, from which the main camera and the drawing order are found.
 */
#include "platform/render/camera.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "platform/device/device.h"
#include "platform/render/display.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_drawing.h"
#include "platform/render/scene_painter.h"
#include "platform/render/shader_globals.h"
#include "platform/scene/fields.h"
#include "platform/scene/globals.h"

namespace ironlane {
namespace {

// The pointers don't own their cameras; `onEnable` and `onDisable` keep the list in step with what
// is live.
struct LiveCameras {
    std::vector<Camera*> list;  ///< In the order in which they became live.
};

// The fallback counts only when no names are given; otherwise the mask holds just the named
// layers. A name that `Layers` doesn't know makes the field be rejected.
LayerMask readLayers(const Fields& fields, std::string_view key, LayerMask fallback) {
    std::vector<std::string> names;
    fields.read(key, names);
    LayerMask mask = names.empty() ? fallback : 0;
    for (const std::string& name : names) {
        const int layer = Layers::number(name);
        if (layer < 0) fields.reject(key);
        mask |= layerBit(layer);
    }
    return mask;
}

View viewOf(const Camera& camera, const Matrix4& worldToCamera, const Matrix4& projection, bool mirrored) {
    // The columns of the inverse are the camera's right, up and forward axes and its position.
    // They come from the matrix and not from the object, because a mirrored view has a different
    // eye.
    const Matrix4 pose = inverse(worldToCamera);
    const RenderSettings& settings = renderSettings();
    View view{.worldToClip = projection * worldToCamera,
              .mirrored = mirrored,
              .eye = pose[3],
              .right = pose[0],
              .up = pose[1],
              .forward = pose[2],
              .bent = camera.isMain || mirrored,
              .curveZ = pose[3].z,
              .fog = settings.fog,
              .ambient = settings.ambient};
    using namespace ShaderGlobals;
    if (view.bent) view.curve = {number(curveX), number(curveY), number(curveZ)};
    if (camera.backdrop == Camera::Backdrop::Sky && settings.skybox) view.sky = settings.skybox->sky.get();
    if (const Light* light = Light::nearest(camera.object())) {
        // Light travels along its object's forward axis, so the way to the sun is the opposite.
        view.toSun = -light->object().forward();
        view.sunlight = light->color * light->intensity;
    }
    return view;
}

bool isSeenBy(const Renderer& renderer, const Camera& camera) {
    return renderer.seenByCameras && (camera.visibleLayers & layerBit(renderer.object().layer()));
}

/// Comes before the list is filled, because a listener may draw with another camera, which rebuilds sprites and lines.
void announce(Camera& camera, const View& view) {
    std::vector<Renderer*> inSight;
    for (Renderer* renderer : Renderer::all()) {
        if (!renderer->announcesRendering || !isSeenBy(*renderer, camera)) continue;
        // A list of its own for each renderer shows whether that one has anything to draw in this
        // view.
        DrawList probe(view);
        renderer->submit(probe);
        if (!probe.isEmpty()) inSight.push_back(renderer);
    }
    for (Renderer* renderer : inSight) renderer->object().notify(&Component::onWillRender, camera);
}

/// Returns the camera's pixels on what it draws to.
glm::ivec4 clearViewport(const Camera& camera, const View& view) {
    const Rect area = camera.pixelRect();
    glm::ivec4 pixels = round(Vector4(area.x, area.y, area.width, area.height));
    // Only the screen's canvas has an origin to add; a texture's pixels start at its own corner.
    if (!camera.target) pixels += glm::ivec4(sceneCanvasOrigin(), 0, 0);
    glViewport(pixels.x, pixels.y, pixels.z, pixels.w);
    glScissor(pixels.x, pixels.y, pixels.z, pixels.w);
    // `glClear` ignores the viewport and heeds only the scissor, so without this a camera with a
    // smaller viewport would wipe the rest of the target.
    if (camera.viewport != Rect{0, 0, 1, 1}) glEnable(GL_SCISSOR_TEST);
    const Color color = view.sky ? view.fog.color : camera.background;
    // Colours are stored multiplied by their alpha: 0.8 at alpha 0.5 is cleared to 0.4.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    // The depth mask applies to clearing too; left off by earlier drawing, it would leave the old
    // depths in place.
    glDepthMask(GL_TRUE);
    // Depth is cleared even with `Keep`, so that this camera draws over the earlier picture
    // instead of being hidden by it.
    glClear(GL_DEPTH_BUFFER_BIT | (camera.backdrop == Camera::Backdrop::Keep ? 0 : GL_COLOR_BUFFER_BIT));
    glDisable(GL_SCISSOR_TEST);
    return pixels;
}

}  // namespace

Camera* Camera::main() {
    const auto& live = global<LiveCameras>().list;
    const auto found = std::find_if(live.rbegin(), live.rend(), std::mem_fn(&Camera::isMain));
    return found == live.rend() ? nullptr : *found;
}

// Returns a copy, so a caller can go through it while cameras come and go. The key puts a texture
// camera of order 5 before a screen camera of order 0, and equal ones stay in the order in which
// they became live.
std::vector<Camera*> Camera::all() {
    auto cameras = global<LiveCameras>().list;
    // Textures come first: the screen may show them.
    std::ranges::stable_sort(cameras, {},
                             [](const Camera* camera) { return std::pair(!camera->target, camera->order); });
    return cameras;
}

Rect Camera::pixelRect() const {
    const Vector2 size =
        target ? Vector2(target->width(), target->height()) : Vector2(device().screenWidth, device().screenHeight);
    return {viewport.x * size.x, viewport.y * size.y, viewport.width * size.x, viewport.height * size.y};
}

float Camera::aspect() const {
    const Rect area = pixelRect();
    // The floor of one pixel keeps an empty viewport from dividing by zero. Setting an aspect of 0
    // or less goes back to the viewport's.
    return fixedAspect > 0 ? fixedAspect : std::max(area.width, 1.0f) / std::max(area.height, 1.0f);
}

// The inverse of the object's pose, for which the conjugate serves because the rotation has unit
// length. Scale is left out, so a scaled object doesn't distort the view.
Matrix4 Camera::worldToCamera() const {
    const Quat turnBack = conjugate(object().rotation());
    return composeMatrix(turnBack * -object().position(), turnBack, Vector3(1));
}

// Left-handed with depth from -1 to 1, which is OpenGL's clip space; a point's w is then its
// distance ahead.
Matrix4 Camera::projection() const {
    return glm::perspectiveLH_NO(fieldOfView * radiansPerDegree, aspect(), nearClip, farClip);
}

Matrix4 Camera::obliqueProjection(Vector4 plane) const {
    // The far plane tilts too; it is made to pass through the corner of the frustum that lies opposite the plane.
    const Vector4 farCorner = inverse(projection()) * Vector4(glm::sign(Vector2(plane)), 1, 1);
    // GLM stores columns, so the matrix is transposed to reach its rows.
    Matrix4 rows = transpose(projection());
    // The near plane is the sum of the last two rows, which this makes a multiple of `plane`. At
    // the far corner w is 1 and the scaled plane gives 2, so depth is 2 - 1 = 1, exactly on the
    // far plane. The length of the normal cancels out.
    rows[2] = plane * (2 / dot(plane, farCorner)) - rows[3];
    return transpose(rows);
}

Vector3 Camera::worldToScreen(Vector3 point) const {
    const Vector4 clip = projection() * (worldToCamera() * Vector4(point, 1));
    // Clip x 5 at w 10 gives 0.5, which is 0.75 of the way across the viewport. A point level with
    // the camera has w 0 and is put in the middle; behind the camera z is negative and x and y
    // come out flipped, so callers should look at z first.
    const Vector2 fraction = (clip.w != 0 ? Vector2(clip) / clip.w : Vector2()) / 2.0f + 0.5f;
    const Rect area = pixelRect();
    return {area.x + fraction.x * area.width, area.y + fraction.y * area.height, clip.w};
}

// A viewport 1080 pixels high with a 90 degree field of view shows 20 metres at depth 10, so 54
// pixels each. The depth must be above 0.
float Camera::pixelsPerMetre(float depth) const {
    return pixelRect().height / (2 * depth * std::tan(fieldOfView * radiansPerDegree / 2));
}

void Camera::render() {
    draw(worldToCamera(), projection(), false);
}

void Camera::renderMirrored(const Matrix4& worldToCamera, const Matrix4& projection) {
    draw(worldToCamera, projection, true);
}

void Camera::draw(const Matrix4& worldToCamera, const Matrix4& projection, bool mirrored) {
    if (!Display::isOpen()) return;
    // The caller has already worked out the matrices, so moving the camera in this notification
    // doesn't affect the current picture. Settings such as the backdrop are read afterwards and do
    // count.
    object().notify(&Component::onPreRender);
    const View view = viewOf(*this, worldToCamera, projection, mirrored);
    announce(*this, view);
    DrawList list(view);
    for (Renderer* renderer : Renderer::all()) {
        if (isSeenBy(*renderer, *this)) renderer->submit(list);
    }

    // Bound only after the notifications and the filling of the list, because a listener that
    // draws with another camera leaves the screen bound.
    target ? target->beginDrawing() : bindSceneCanvas();
    const glm::ivec4 pixels = clearViewport(*this, view);
    // Follows the clearing, which ends by turning the scissor test off.
    if (!target) scissorUncovered(pixels);
    ScenePainter::paint(list);
    glDisable(GL_SCISSOR_TEST);
    if (target) target->endDrawing();
    // The screen is bound again before the last notification, so its listeners don't draw into
    // this camera's target.
    Display::bindScreen();
    object().notify(&Component::onPostRender);
}

void Camera::loadFields(const Fields& fields) {
    fields.read("main", isMain);
    fields.read("fieldOfView", fieldOfView);
    fields.read("near", nearClip);
    fields.read("far", farClip);
    fields.read("order", order);
    fields.read("backdrop", backdrop, {"sky", "color", "keep"});
    fields.read("background", background);
    // Hidden layers are taken away last, so they win over `layers`; with only `hiddenLayers`
    // given, everything else stays visible.
    visibleLayers = readLayers(fields, "layers", allLayers) & ~readLayers(fields, "hiddenLayers", 0);

    Vector4 area(0, 0, 1, 1);
    fields.read("viewport", area);
    viewport = {area.x, area.y, area.z, area.w};
    Vector2 size;
    fields.read("texture", size);
    // A size below one pixel either way makes no texture and leaves the target as it was.
    if (size.x >= 1 && size.y >= 1) target = std::make_shared<RenderTexture>(toInt(size.x), toInt(size.y));
    bool startsEnabled = true;
    fields.read("enabled", startsEnabled);
    if (!startsEnabled) setEnabled(false);
}

void Camera::onEnable() {
    // Added at the end, so a main camera that is switched off and on again becomes the one that
    // `main` finds first.
    global<LiveCameras>().list.push_back(this);
}

void Camera::onDisable() {
    std::erase(global<LiveCameras>().list, this);
}

}  // namespace ironlane
