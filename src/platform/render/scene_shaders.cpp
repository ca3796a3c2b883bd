/*
 * Holds the shader sources and builds the surface and sky programs from them. Lighting, fog and
 * bend are worked out per vertex, and the fragment stage adds pictures, shadows and reflections to
 * the interpolated result. surface builds a variant for each mix of features at its first use, by
 * putting #define lines in front of the sources, and finds it in a global map from then on.
 */
#include "platform/render/scene_shaders.h"

#include <map>

#include "platform/scene/globals.h"

namespace ironlane::SceneShaders {
namespace {

// Heads both vertex shaders. skyColor takes the height of a unit direction: up to 0.01 it gives
// the pure horizon colour, by 0.2 the middle has replaced that, and between 0.12 and 0.55 the
// zenith takes over.
constexpr const char* vertexCommon = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 surface;  // uv, gloss, glow

uniform mat4 worldToClip;
uniform vec3 horizon, midSky, zenith;
uniform float horizonDip;
out vec4 shade;

// The fog takes the same colour as the sky behind it, so that distant things melt away without an outline.
vec3 skyColor(float elevation) {
    vec3 low = mix(horizon, midSky, smoothstep(0.01, 0.2, elevation));
    return mix(low, zenith, smoothstep(0.12, 0.55, elevation));
}
)";

// Fog is measured in the unbent world, then the point sinks into the haze, and only then is it
// bent; a curve.y of -10 lowers a point 200 metres ahead by 2 * 2 * 10 = 40 metres. Solid things
// blend towards fogLight, while see-through ones just fade out, as the scene behind them has its
// own fog. Glow dodges light and shadow and squares the fog, so that 0.5 becomes 0.25 and lamps
// show from farther away. The tiny number added to the normal keeps a zero one from being divided
// by its length.
constexpr const char* surfaceVertex = R"(
uniform mat4 toWorld;
uniform vec4 tint;
uniform vec3 eye, forward;
uniform vec4 curve;     // sideways, vertical, roll, z of the camera
uniform vec4 fogCurve;  // linear scale and offset, exponential density, squared density
uniform vec3 toSun, sunlight, skyLight, equatorLight, groundLight;
uniform vec4 style;     // lit, see-through, additive, depth bias
uniform vec2 reach;     // takes the fog, rises out of it
uniform vec4 uvTransform;
uniform vec3 shadowPlace;
#ifdef LAYERED
out vec3 haze;
#endif
#ifdef TEXTURED
out vec2 uv;
#endif
#ifdef REFLECTIVE
out vec3 onScreen;
#endif
#ifdef SHADOW_MAPPED
out vec3 inShadowMap;  // uv, strength
#endif

vec3 bend(vec3 point) {
    float depth = (point.z - curve.w) * 0.01;
    float roll = 2.0 * curve.z * max(depth, 0.0);
    vec2 rolled = point.xy * cos(roll) + vec2(-point.y, point.x) * sin(roll);
    return vec3(rolled + depth * depth * vec2(curve.x * 32.0, curve.y), point.z);
}

float fogAt(float depth) {
    float thickness = depth * (fogCurve.z + depth * fogCurve.w);
    return max(clamp(depth * fogCurve.x + fogCurve.y, 0.0, 1.0), 1.0 - exp(-thickness));
}

vec3 lit(vec3 paint, vec3 facing, vec3 toEye, float gloss) {
    vec3 ambient = mix(equatorLight, facing.y > 0.0 ? skyLight : groundLight, abs(facing.y));
    float highlight = max(dot(facing, normalize(toSun + toEye)), 0.0);
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;
    float rim = 1.0 - abs(dot(facing, toEye));
    return paint * (ambient + sunlight * (0.56 * max(dot(facing, toSun), 0.0))) +
           gloss * (sunlight * (0.34 * highlight * highlight) + skyLight * (0.26 * rim * rim * rim));
}

void main() {
    vec3 world = (toWorld * vec4(position, 1.0)).xyz;
    float fog = fogAt(max(dot(world - eye, forward), 0.0)) * reach.x;
    // Tall things grow out of the haze; otherwise they would cut into the clouds all at once.
    world.y -= max(world.y, 0.0) * smoothstep(0.88, 1.0, fog) * reach.y;
    vec3 drawn = bend(world);
    gl_Position = worldToClip * vec4(drawn, 1.0);
    gl_Position.z -= style.w;

    vec3 toEye = normalize(eye - drawn);
    vec4 paint = color * tint;
    float glow = surface.w;
    vec3 facing = normalize(mat3(toWorld) * normal + 1e-9);
    vec3 rgb = mix(paint.rgb, min(lit(paint.rgb, facing, toEye, surface.z), 1.0), style.x * (1.0 - glow));
    fog *= mix(1.0, fog, glow);

    float opacity = mix(1.0, paint.a, style.y) * (1.0 - fog);
    shade = vec4(rgb * opacity, mix(1.0, opacity * (1.0 - max(glow, style.z)), style.y));
    vec3 fogLight = skyColor(horizonDip - toEye.y) * (fog * (1.0 - style.y));
#ifdef LAYERED
    haze = fogLight;
#else
    shade.rgb += fogLight;
#endif
#ifdef TEXTURED
    uv = surface.xy * uvTransform.xy + uvTransform.zw;
#endif
#ifdef REFLECTIVE
    onScreen = vec3((gl_Position.xy + gl_Position.w) * 0.5, gl_Position.w);
#endif
#ifdef SHADOW_MAPPED
    inShadowMap = vec3(world.x * shadowPlace.x + 0.5, (world.z - shadowPlace.z) * shadowPlace.y,
                       clamp(1.5 - world.y * 0.3, 0.0, 1.0) * (1.0 - glow));
#endif
}
)";

// The order matters. Picture and shadow scale the shade, and the haze is added after them, since
// fog must be neither tinted nor darkened by what it covers; that is why LAYERED carries it
// separately. `backing` fills the clear parts of a picture: a texel of alpha 0.25 takes 0.75 of
// it. The reflection comes last, scaled by the pixel's alpha to match the colours, which are
// already multiplied by it. Without any define the shade passes through unchanged, which is all
// the sky needs.
constexpr const char* surfaceFragment = R"(
in vec4 shade;
out vec4 pixel;
#ifdef LAYERED
in vec3 haze;
#endif
#ifdef TEXTURED
in vec2 uv;
uniform sampler2D picture;
uniform vec4 backing;
#endif
#ifdef REFLECTIVE
in vec3 onScreen;
uniform sampler2D reflection;
uniform float reflectivity;
#endif
#ifdef SHADOW_MAPPED
in vec3 inShadowMap;
uniform sampler2D shadowMap;
#endif

void main() {
    pixel = shade;
#ifdef TEXTURED
    vec4 texel = texture(picture, uv);
    pixel *= texel + backing * (1.0 - texel.a);
#endif
#ifdef SHADOW_MAPPED
    pixel.rgb *= mix(vec3(1.0), texture(shadowMap, inShadowMap.xy).rgb, inShadowMap.z);
#endif
#ifdef LAYERED
    pixel.rgb += haze;
#endif
#ifdef REFLECTIVE
    pixel.rgb = mix(pixel.rgb, textureProj(reflection, onScreen).rgb * pixel.a, reflectivity);
#endif
}
)";

/// A sky's vertices are directions. Their alpha is how far they stand out from the gradient, their u how fast they
/// drift.
constexpr const char* skyVertex = R"(
uniform float time;

void main() {
    float turn = surface.x * time;
    vec3 direction = position;
    direction.xz = position.xz * cos(turn) + vec2(position.z, -position.x) * sin(turn);
    gl_Position = worldToClip * vec4(direction.x, direction.y - horizonDip, direction.z, 0.0);
    // Just short of the far plane, so that anything drawn before it stays in front.
    gl_Position.z = gl_Position.w * 0.99999;
    shade = vec4(mix(skyColor(direction.y), color.rgb, color.a), 1.0);
}
)";

struct Programs {
    // A map keeps its entries where they are as it grows, so a Painter may hold a pointer to one
    // program while others are added.
    std::map<Features, ShaderProgram> surfaces;
    ShaderProgram sky{std::string(vertexCommon) + skyVertex, surfaceFragment};
};

}  // namespace

ShaderProgram& surface(Features features) {
    auto& surfaces = global<Programs>().surfaces;
    if (const auto found = surfaces.find(features); found != surfaces.end()) return found->second;
    std::string defines;
    if (features.textured) defines += "#define TEXTURED\n";
    if (features.reflective) defines += "#define REFLECTIVE\n";
    if (features.shadowMapped) defines += "#define SHADOW_MAPPED\n";
    // With neither a picture nor a shadow map there is nothing to keep the fog apart from, and the
    // vertex shader adds it to the shade, which saves a varying.
    if (features.textured || features.shadowMapped) defines += "#define LAYERED\n";
    // Both stages get the same defines, because the outputs of the one must match the inputs of
    // the other.
    return surfaces.try_emplace(features, defines + vertexCommon + surfaceVertex, defines + surfaceFragment)
        .first->second;
}

ShaderProgram& sky() {
    return global<Programs>().sky;
}

}  // namespace ironlane::SceneShaders
