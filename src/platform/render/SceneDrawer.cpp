#include "platform/render/SceneDrawer.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/ShapeMeshes.hpp"

namespace outpost::platform {

namespace {

constexpr int kMaxLights = 4;

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
uniform mat4 clipFromWorld;
uniform mat4 worldFromModel;
out vec3 worldPosition;
void main() {
    vec4 p = worldFromModel * vec4(position, 1.0);
    worldPosition = p.xyz;
    gl_Position = clipFromWorld * p;
}
)";

// Each triangle's normal is its plane's, turned toward the eye: the world's axes are
// left-handed, so the winding alone does not say which side is seen.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 worldPosition;
uniform vec3 eye;
uniform vec3 albedo;
uniform vec3 ambient;
uniform int lightCount;
uniform vec3 lightDirections[4];
uniform vec3 lightColors[4];
out vec4 color;
void main() {
    vec3 n = normalize(cross(dFdx(worldPosition), dFdy(worldPosition)));
    if (dot(n, eye - worldPosition) < 0.0) n = -n;
    vec3 light = ambient;
    for (int i = 0; i < lightCount; ++i) light += lightColors[i] * max(dot(n, -lightDirections[i]), 0.0);
    color = vec4(albedo * light, 1.0);
}
)";

using Matrix = std::array<float, 16>;

Matrix modelMatrix(Vec3 center, Quat rotation, Vec3 scale) {
    const std::array<Vec3, 3> axes{rotation * Vec3::right() * scale.x, rotation * Vec3::up() * scale.y,
                                   rotation * Vec3::forward() * scale.z};
    Matrix m{};
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row)
            m[column * 4 + row] = axes[column][row];
    }
    m[12] = center.x;
    m[13] = center.y;
    m[14] = center.z;
    m[15] = 1.0f;
    return m;
}

struct Mesh {
    GLuint array = 0;
    GLuint buffer = 0;
    GLsizei vertices = 0;
};

Mesh upload(const std::vector<float>& positions) {
    Mesh mesh;
    mesh.vertices = static_cast<GLsizei>(positions.size() / 3);
    glGenVertexArrays(1, &mesh.array);
    glBindVertexArray(mesh.array);
    glGenBuffers(1, &mesh.buffer);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(positions.size() * sizeof(float)), positions.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    return mesh;
}

std::string shaderLog(GLuint shader) {
    std::array<char, 1024> text{};
    glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
    return text.data();
}

GLuint compile(GLenum kind, const char* source, std::string& reason) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) reason = "a shader did not compile: " + shaderLog(shader);
    return shader;
}

GLuint linkProgram(std::string& reason) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader, reason);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragmentShader, reason);
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE && reason.empty()) reason = "the shaders did not link";
    return program;
}

}  // namespace

struct SceneDrawer::Impl {
    GLuint program = 0;
    Mesh cube, sphere, cylinder;

    ~Impl() {
        for (Mesh* mesh : {&cube, &sphere, &cylinder}) {
            glDeleteBuffers(1, &mesh->buffer);
            glDeleteVertexArrays(1, &mesh->array);
        }
        glDeleteProgram(program);
    }

    void draw(const Mesh& mesh, const Matrix& model) const {
        glUniformMatrix4fv(glGetUniformLocation(program, "worldFromModel"), 1, GL_FALSE, model.data());
        glBindVertexArray(mesh.array);
        glDrawArrays(GL_TRIANGLES, 0, mesh.vertices);
    }

    void drawShape(const Shape& shape) const {
        glUniform3f(glGetUniformLocation(program, "albedo"), shape.color.r, shape.color.g, shape.color.b);
        const Vec3 round{shape.radius, shape.radius, shape.radius};
        switch (shape.kind) {
            case Shape::Kind::Box:
                draw(cube, modelMatrix(shape.center, shape.rotation, shape.halfExtents));
                break;
            case Shape::Kind::Sphere:
                draw(sphere, modelMatrix(shape.center, shape.rotation, round));
                break;
            case Shape::Kind::Capsule: {
                const Vec3 axis = shape.rotation * Vec3::up() * (shape.cylinder * 0.5f);
                draw(cylinder, modelMatrix(shape.center, shape.rotation, {shape.radius, shape.cylinder, shape.radius}));
                draw(sphere, modelMatrix(shape.center + axis, shape.rotation, round));
                draw(sphere, modelMatrix(shape.center - axis, shape.rotation, round));
                break;
            }
        }
    }

    void setLighting(const SceneShapes& scene, const View& view, float aspect) const {
        const Matrix clip = view.clipFromWorld(aspect);
        glUniformMatrix4fv(glGetUniformLocation(program, "clipFromWorld"), 1, GL_FALSE, clip.data());
        glUniform3f(glGetUniformLocation(program, "eye"), view.position.x, view.position.y, view.position.z);
        glUniform3f(glGetUniformLocation(program, "ambient"), scene.ambient.r, scene.ambient.g, scene.ambient.b);
        const int count = std::min(static_cast<int>(scene.lights.size()), kMaxLights);
        std::vector<float> directions;
        std::vector<float> colors;
        for (int i = 0; i < count; ++i) {
            const DirectionalLight& light = scene.lights[static_cast<std::size_t>(i)];
            const Vec3 d = light.direction.normalized();
            directions.insert(directions.end(), {d.x, d.y, d.z});
            colors.insert(colors.end(), {light.color.r, light.color.g, light.color.b});
        }
        glUniform1i(glGetUniformLocation(program, "lightCount"), count);
        if (count > 0) {
            glUniform3fv(glGetUniformLocation(program, "lightDirections"), count, directions.data());
            glUniform3fv(glGetUniformLocation(program, "lightColors"), count, colors.data());
        }
    }
};

std::unique_ptr<SceneDrawer> SceneDrawer::create(std::string& reason) {
    if (epoxy_gl_version() < 33) {
        reason = "the OpenGL context is older than 3.3";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->program = linkProgram(reason);
    if (!reason.empty()) return nullptr;
    impl->cube = upload(shape_meshes::cube());
    impl->sphere = upload(shape_meshes::sphere());
    impl->cylinder = upload(shape_meshes::cylinder());
    return std::make_unique<SceneDrawer>(std::move(impl));
}

SceneDrawer::SceneDrawer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SceneDrawer::~SceneDrawer() = default;

void SceneDrawer::draw(const SceneShapes& scene, const View& view, int width, int height) const {
    glViewport(0, 0, width, height);
    glEnable(GL_DEPTH_TEST);
    glClearColor(scene.sky.r, scene.sky.g, scene.sky.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUseProgram(impl_->program);
    impl_->setLighting(scene, view, static_cast<float>(width) / static_cast<float>(height));
    for (const Shape& shape : scene.shapes)
        impl_->drawShape(shape);
}

}  // namespace outpost::platform
