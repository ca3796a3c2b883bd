#include "platform/render/display.h"

#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "platform/device/device.h"
#include "platform/render/scene_drawing.h"
#include "platform/render/shader_program.h"
#include "platform/scene/engine.h"
#include "platform/scene/globals.h"

namespace ironlane::Display {
namespace {

/// The share of the desktop that a new window may take, leaving room for its frame.
constexpr float desktopShare = 0.92f;
/// The smallest window in which the game can still be read.
constexpr int smallestWidth = 288;
constexpr int smallestHeight = 512;

/// Beside the screen, in a window of another shape: the deep blues of the UI's panels, in quiet stripes, and a soft
/// shadow along the screen's edges.
constexpr const char* backdropVertexShader = R"(
void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
})";

// Works only outside `screenArea`, which holds left, bottom, width and height in pixels. With a
// left edge at 100, a pixel at x = 40 has a gap of 60. The shadow darkens by 60% at the edge and
// falls off over 2% of the window height: with 800 pixels of height, a gap of 16 leaves exp(-1),
// so the colour is dimmed by about 22%.
constexpr const char* backdropFragmentShader = R"(
uniform vec2 windowSize;
uniform vec4 screenArea;
out vec4 result;
void main() {
    vec2 pixel = gl_FragCoord.xy;
    vec2 outside = max(screenArea.xy - pixel, pixel - screenArea.xy - screenArea.zw);
    float gap = length(max(outside, 0.0));
    if (gap <= 0.0) discard;
    float height = pixel.y / windowSize.y;
    vec3 color = mix(vec3(0.027, 0.039, 0.125), vec3(0.063, 0.086, 0.227), height);
    float stripe = step(0.5, fract((pixel.x + pixel.y) / (windowSize.y * 0.09)));
    color = mix(color, vec3(0.122, 0.173, 0.4), 0.12 * stripe);
    float shade = exp(-gap / (windowSize.y * 0.02));
    result = vec4(color * (1.0 - 0.6 * shade), 1.0);
})";

/// SDL's video system, a window and its context, released together.
class Surface {
public:
    Surface() = default;
    // A copy would release the same window and context a second time.
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // The order matters: the context goes before its window, and both before the video system.
    // Each step is checked because a failed `open` leaves a surface that is only partly built.
    ~Surface() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool videoStarted = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

struct State {
    // Shared so that `context` can hand out weak pointers that expire with it. Declared first, it
    // is destroyed last, so the members below still have a context in which to delete their driver
    // objects.
    std::shared_ptr<Surface> surface;
    Mode mode = Mode::Window;
    std::optional<ShaderProgram> backdrop;
    GpuHandle emptyVertices;
    // Empty until somebody chooses; `open` fills in a default only then.
    std::optional<bool> smoothEdges;
    bool softwareDriver = false;
    Counters counters;
};

/// The software driver allocates and frees megabytes a frame; handing them back each time more than halves its speed.
void keepFreedMemory() {
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 64 << 20);
}

bool startVideo(Surface& surface, Mode mode) {
    if (mode == Mode::Offscreen) {
        // The override priority beats a driver named in the environment. The hints must be set
        // before the video system starts, which is when they are read.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Leaves interrupt and terminate signals to the process instead of turning them into SDL
        // quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Recorded at once, so that the surface's destructor also stops the video system when a later
    // step fails.
    surface.videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!surface.videoStarted) return false;
    // Without a desktop SDL falls back to a driver that shows nothing, unasked.
    const bool unseen = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    // The offscreen driver is accepted only when it was asked for, by the hint above or by the
    // environment.
    if (!unseen || SDL_GetHint(SDL_HINT_VIDEODRIVER)) return true;
    // `open` appends SDL's error text to its message, so the reason is put there.
    SDL_SetError("there is no desktop");
    return false;
}

glm::ivec2 firstSize(Mode mode) {
    const Vector2 wanted(device().windowWidth, device().windowHeight);
    SDL_Rect desktop;
    // Without a desktop to measure, or when measuring fails, the wanted size is used as it is.
    if (mode == Mode::Offscreen || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return wanted;
    // The factor that fits each axis; the smaller one, at most 1, scales both. Wanting 720 by 1280
    // with 1000 usable pixels of height gives 920 / 1280, about 0.72, and so a window of roughly
    // 517 by 920. The lower limits are applied last and win over both proportion and fit.
    const Vector2 room = Vector2(desktop.w, desktop.h) * desktopShare / wanted;
    return max(glm::ivec2(wanted * std::min({1.0f, room.x, room.y})), glm::ivec2(smallestWidth, smallestHeight));
}

bool createWindow(Surface& surface, Mode mode) {
    constexpr std::pair<SDL_GLattr, int> attributes[]{{SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
                                                      {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
                                                      {SDL_GL_CONTEXT_MINOR_VERSION, 0},
                                                      {SDL_GL_RED_SIZE, 8},
                                                      {SDL_GL_GREEN_SIZE, 8},
                                                      {SDL_GL_BLUE_SIZE, 8},
                                                      {SDL_GL_DEPTH_SIZE, 24}};
    // These must be set before the window is created, because its pixel format is chosen from
    // them.
    for (const auto& [attribute, value] : attributes) SDL_GL_SetAttribute(attribute, value);
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    const glm::ivec2 size = firstSize(mode);
    surface.window = SDL_CreateWindow(device().productName.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      size.x, size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (surface.window) surface.context = SDL_GL_CreateContext(surface.window);
    if (!surface.context) return false;
    // An offscreen surface has no user to resize it and no monitor to wait for, so its swaps
    // aren't tied to a refresh.
    if (mode == Mode::Window) {
        SDL_SetWindowMinimumSize(surface.window, smallestWidth, smallestHeight);
        SDL_GL_SetSwapInterval(1);
    }
    return true;
}

bool drawnByProcessor() {
    // Asks the driver for its name, so a context must be current. The two names tested are Mesa's
    // software rasterisers.
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

void followWindowSize() {
    SDL_Window* window = global<State>().surface->window;
    // Without a window manager nothing else keeps a window from shrinking.
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    const glm::ivec2 smallest(smallestWidth, smallestHeight);
    if (global<State>().mode == Mode::Window && (size.x < smallest.x || size.y < smallest.y))
        SDL_SetWindowSize(window, std::max(size.x, smallest.x), std::max(size.y, smallest.y));
    // Asked for again in pixels, which viewports count in and which may differ from the window's
    // own units.
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    device().fitWindow(size.x, size.y);
}

void drawBackdrop() {
    const Device& screen = device();
    // No margins are left when the screen fills the window.
    if (screen.screenWidth == screen.windowWidth && screen.screenHeight == screen.windowHeight) return;
    State& state = global<State>();
    if (!state.backdrop) state.backdrop.emplace(backdropVertexShader, backdropFragmentShader);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screen.windowWidth, screen.windowHeight);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    state.backdrop->use();
    state.backdrop->set("windowSize", Vector2(screen.windowWidth, screen.windowHeight));
    state.backdrop->set("screenArea",
                        Vector4(screen.screenLeft, screen.screenBottom, screen.screenWidth, screen.screenHeight));
    // The vertex shader derives its corners from the vertex number, but a vertex array must still
    // be bound. This one has no attributes and is created on first use.
    glBindVertexArray(state.emptyVertices ? state.emptyVertices.name()
                                          : state.emptyVertices.create(GpuHandle::Kind::VertexArray));
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // Puts back the blending and viewport that drawing to the screen expects; depth test and
    // scissor stay off.
    glEnable(GL_BLEND);
    bindScreen();
}

void drawScene() {
    // Reset as a new drawing starts, so the totals of the last frame can be read until then.
    global<State>().counters = {};
    drawCameras();
}

}  // namespace

std::string open(Mode mode) {
    if (isOpen()) return {};
    // Kept local until everything has succeeded: an early return destroys it and leaves the
    // display closed.
    auto surface = std::make_shared<Surface>();
    const std::string& game = device().productName;
    if (!startVideo(*surface, mode)) return game + " cannot open a window: " + SDL_GetError();
    if (!createWindow(*surface, mode))
        return game + " needs OpenGL ES 3, which this graphics driver doesn't offer: " + SDL_GetError();
    keepFreedMemory();
    global<State>().surface = std::move(surface);
    global<State>().mode = mode;
    global<State>().softwareDriver = drawnByProcessor();
    // Comes after the surface and the driver flag are stored, since `isSoftwareDriver` reads both.
    // A choice made before opening is kept.
    if (!global<State>().smoothEdges) setSmoothEdges(!isSoftwareDriver());
    followWindowSize();
    prepareSceneDrawing();
    Engine::addToStage(Stage::Draw, drawScene);
    return {};
}

bool isOpen() {
    return global<State>().surface != nullptr;
}

void setIcon(Image icon) {
    if (!isOpen()) return;
    // The SDL surface borrows the pixels of `icon`, which outlives it here. The window keeps its
    // own copy, so the surface can be freed straight away.
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(global<State>().surface->window, picture);
    SDL_FreeSurface(picture);
}

void showRefusal(const std::string& title, const std::string& message) {
    struct stat errors {};
    const bool isRead = isatty(STDERR_FILENO) || (fstat(STDERR_FILENO, &errors) == 0 && S_ISFIFO(errors.st_mode));
    if (isRead || (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

int refreshRate() {
    constexpr int usualRate = 60;
    SDL_DisplayMode mode{};
    // The mode stays zero when no window is open, and SDL reports a rate of 0 when it is unknown;
    // both end in the usual 60.
    if (isOpen()) SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(global<State>().surface->window), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : usualRate;
}

void setSmoothEdges(bool smooth) {
    global<State>().smoothEdges = smooth;
}

bool hasSmoothEdges() {
    return global<State>().smoothEdges.value_or(false);
}

bool isSoftwareDriver() {
    return isOpen() && global<State>().softwareDriver;
}

void bindScreen() {
    const Device& screen = device();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(screen.screenLeft, screen.screenBottom, screen.screenWidth, screen.screenHeight);
}

void finish() {
    if (isOpen()) glFinish();
}

void present() {
    if (!isOpen()) return;
    drawBackdrop();
    SDL_GL_SwapWindow(global<State>().surface->window);
    // Done after the swap, so the layout stays the same from the start of a frame to its end.
    followWindowSize();
}

Image capture() {
    if (!isOpen()) return {};
    drawBackdrop();
    // The backdrop returns early when there are no margins, so the window's framebuffer may not be
    // bound yet.
    bindScreen();
    Image image = Image::readFramebuffer(device().windowWidth, device().windowHeight);
    // Blending leaves arbitrary alpha in the framebuffer; the picture is made opaque.
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
    return image;
}

Counters counters() {
    return global<State>().counters;
}

void countDraw(int triangles) {
    Counters& frame = global<State>().counters;
    ++frame.draws;
    frame.triangles += triangles;
}

std::weak_ptr<const void> context() {
    return global<State>().surface;
}

}  // namespace ironlane::Display
