#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/math/rotation.h"
#include "platform/render/gpu_handle.h"

namespace ironlane {

/// A vertex and a fragment shader, compiled at first use. The sources are GLSL ES 3.00 without the version and
/// precision lines; vertex inputs state their own `layout(location = n)`.
class ShaderProgram {
public:
    ShaderProgram(std::string vertexSource, std::string fragmentSource)
        : vertexSource(std::move(vertexSource)), fragmentSource(std::move(fragmentSource)) {}

    /// The display must be open. Faults in the sources are logged as errors.
    void use();

    // Uniforms of the program in use, named by string literals. One that the shaders don't have is ignored.
    void set(const char* name, int value);
    void set(const char* name, float value);
    void set(const char* name, Vector2 value);
    void set(const char* name, Vector3 value);
    void set(const char* name, Vector4 value);
    void set(const char* name, const Matrix4& value);

private:
    void link();
    int location(const char* name);

    std::string vertexSource;
    std::string fragmentSource;
    GpuHandle handle;
    std::vector<std::pair<const char*, int>> locations;
};

}  // namespace ironlane
