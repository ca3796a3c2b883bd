/*
 * Builds a program from two GLSL sources when `use` finds no handle, then passes uniforms to it.
 * `use` has to come before `set`, because the glUniform calls act on the program in use. A failed
 * compile is only logged, and control goes on to the link, which then logs its own failure.
 */
#include "platform/render/shader_program.h"

#include <GLES3/gl3.h>

#include "platform/device/log.h"

namespace ironlane {
namespace {

constexpr const char* preamble = "#version 300 es\nprecision highp float;\n";

/// Logs the driver's notes on a shader or program whose `status` is false.
void reportFailure(GLuint object, GLenum status, PFNGLGETSHADERIVPROC query, PFNGLGETSHADERINFOLOGPROC readLog) {
    GLint succeeded = GL_FALSE;
    query(object, status, &succeeded);
    if (succeeded) return;
    char notes[1024] = "";
    readLog(object, sizeof notes, nullptr, notes);
    Log::error("shader fault: {}", notes);
}

void attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    // GLSL wants the version line before all else, so the preamble is the first of the two
    // strings, which the driver joins.
    const char* parts[]{preamble, source.c_str()};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    reportFailure(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // This only marks the shader for deletion. It lives on for as long as it is attached to the
    // program.
    glDeleteShader(shader);
}

}  // namespace

void ShaderProgram::use() {
    if (!handle) link();
    glUseProgram(handle.name());
}

void ShaderProgram::link() {
    // Locations hold for one linked program, so those of an earlier one must go.
    locations.clear();
    const GLuint program = handle.create(GpuHandle::Kind::Program);
    attachShader(program, GL_VERTEX_SHADER, vertexSource);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    reportFailure(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

// Names are compared by address, not by their characters, and the pointer is kept, hence the need
// for literals. The same text at another address merely gets a second entry. A missing uniform is
// remembered as -1, which glUniform calls ignore.
int ShaderProgram::location(const char* name) {
    for (const auto& [known, location] : locations) {
        if (known == name) return location;
    }
    return locations.emplace_back(name, glGetUniformLocation(handle.name(), name)).second;
}

void ShaderProgram::set(const char* name, int value) {
    glUniform1i(location(name), value);
}

void ShaderProgram::set(const char* name, float value) {
    glUniform1f(location(name), value);
}

void ShaderProgram::set(const char* name, Vector2 value) {
    glUniform2fv(location(name), 1, &value.x);
}

void ShaderProgram::set(const char* name, Vector3 value) {
    glUniform3fv(location(name), 1, &value.x);
}

void ShaderProgram::set(const char* name, Vector4 value) {
    glUniform4fv(location(name), 1, &value.x);
}

void ShaderProgram::set(const char* name, const Matrix4& value) {
    glUniformMatrix4fv(location(name), 1, GL_FALSE, &value[0].x);
}

}  // namespace ironlane
