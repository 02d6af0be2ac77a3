#include "render/SceneDrawer.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "render/ShapeMeshes.hpp"

namespace outpost::render {

namespace {

constexpr int kMaxLights = 4;

// Every shader starts with it, before any definitions of its build.
constexpr const char* kVersion = "#version 330 core\n";

// Each triangle is lit by its own plane: its vertices carry the plane's normal and the light of
// the first one reaches the whole triangle unblended. The normal is turned toward the eye, as
// the world's axes are left-handed and the winding alone does not say which side is seen; the
// eye is on one side of the whole plane, so the first vertex answers for every point. The
// directional lights are summed there once per triangle; only spot lights, whose light changes
// across a surface, are summed for each fragment.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 clipFromWorld;
uniform mat4 worldFromModel;
uniform mat3 normalFromModel;
uniform vec3 eye;
uniform vec3 ambient;
uniform int lightCount;
uniform vec3 lightDirections[4];
uniform vec3 lightColors[4];
out vec3 worldPosition;
flat out vec3 faceNormal;
flat out vec3 faceLight;
void main() {
    vec4 p = worldFromModel * vec4(position, 1.0);
    worldPosition = p.xyz;
    vec3 n = normalize(normalFromModel * normal);
    if (dot(n, eye - p.xyz) < 0.0) n = -n;
    faceNormal = n;
    vec3 light = ambient;
    for (int i = 0; i < lightCount; ++i) light += lightColors[i] * max(dot(n, -lightDirections[i]), 0.0);
    faceLight = light;
    gl_Position = clipFromWorld * p;
}
)";

// A spot light's cone softens over its outer fifth, so its edge does not cut the ground like
// a stencil. Mesa's software renderer runs a loop of a uniform count at a great cost per
// fragment even when the count is 0, so the shader comes in two builds: with the spot lights
// (SPOTS defined) and without them for the scenes that have none.
constexpr const char* kWithSpots = "#define SPOTS\n";
constexpr const char* kFragmentShader = R"(
in vec3 worldPosition;
flat in vec3 faceNormal;
flat in vec3 faceLight;
uniform vec3 albedo;
uniform float seeThrough;
uniform int spotCount;
uniform vec3 spotDirections[4];
uniform vec3 spotColors[4];
uniform vec3 spotPositions[4];
uniform float spotRanges[4];
uniform float spotCones[4];
out vec4 color;
void main() {
    vec3 light = faceLight;
#ifdef SPOTS
    for (int i = 0; i < spotCount; ++i) {
        vec3 offset = worldPosition - spotPositions[i];
        float distance = length(offset);
        vec3 ray = offset / max(distance, 1e-4);
        float reach = smoothstep(spotCones[i], mix(spotCones[i], 1.0, 0.2), dot(ray, spotDirections[i])) *
                      clamp(1.0 - distance / spotRanges[i], 0.0, 1.0);
        light += spotColors[i] * max(dot(faceNormal, -ray), 0.0) * reach;
    }
#endif
    color = vec4(mix(albedo * light, vec3(1.0), 0.5 * seeThrough), 1.0 - 0.65 * seeThrough);
}
)";

constexpr const char* kLineVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 tint;
uniform mat4 clipFromWorld;
out vec3 lineColor;
void main() {
    lineColor = tint;
    gl_Position = clipFromWorld * vec4(position, 1.0);
}
)";

constexpr const char* kLineFragmentShader = R"(
in vec3 lineColor;
out vec4 color;
void main() { color = vec4(lineColor, 1.0); }
)";

using Matrix = std::array<float, 16>;

using NormalMatrix = std::array<float, 9>;

// Normals go through the rotation and the inverse of the scale, so a squashed shape's faces
// keep facing out of it; a flat side of zero scale keeps the rotation's normal.
NormalMatrix normalMatrix(engine::Quat rotation, engine::Vec3 scale) {
    const std::array<engine::Vec3, 3> axes{rotation * engine::Vec3::right(), rotation * engine::Vec3::up(),
                                           rotation * engine::Vec3::forward()};
    NormalMatrix m{};
    for (int column = 0; column < 3; ++column) {
        const float s = scale[column];
        const float inverse = s != 0.0f ? 1.0f / s : 1.0f;
        for (int row = 0; row < 3; ++row)
            m[column * 3 + row] = axes[column][row] * inverse;
    }
    return m;
}

Matrix modelMatrix(engine::Vec3 center, engine::Quat rotation, engine::Vec3 scale) {
    const std::array<engine::Vec3, 3> axes{rotation * engine::Vec3::right() * scale.x,
                                           rotation * engine::Vec3::up() * scale.y,
                                           rotation * engine::Vec3::forward() * scale.z};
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

// Three floats of position and three of what goes with it (a normal, a line's colour).
void pointAttributes() {
    constexpr GLsizei kStride = 6 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, nullptr);
    glEnableVertexAttribArray(1);
    // OpenGL takes the offset into the bound buffer as a pointer.
    const auto* second = reinterpret_cast<const void*>(3 * sizeof(float));  // NOLINT(performance-no-int-to-ptr)
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kStride, second);
}

// Each vertex with its triangle's normal beside it.
Mesh upload(const std::vector<float>& positions) {
    std::vector<float> vertices;
    vertices.reserve(positions.size() * 2);
    for (std::size_t t = 0; t + 9 <= positions.size(); t += 9) {
        const engine::Vec3 a{positions[t], positions[t + 1], positions[t + 2]};
        const engine::Vec3 b{positions[t + 3], positions[t + 4], positions[t + 5]};
        const engine::Vec3 c{positions[t + 6], positions[t + 7], positions[t + 8]};
        const engine::Vec3 n = engine::Vec3::cross(b - a, c - a).normalized();
        for (const engine::Vec3& p : {a, b, c})
            vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
    }
    Mesh mesh;
    mesh.vertices = static_cast<GLsizei>(positions.size() / 3);
    glGenVertexArrays(1, &mesh.array);
    glBindVertexArray(mesh.array);
    glGenBuffers(1, &mesh.buffer);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    pointAttributes();
    return mesh;
}

// Positions and colours side by side, refilled every frame.
Mesh lineBuffer() {
    Mesh mesh;
    glGenVertexArrays(1, &mesh.array);
    glBindVertexArray(mesh.array);
    glGenBuffers(1, &mesh.buffer);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.buffer);
    pointAttributes();
    return mesh;
}

std::string shaderLog(GLuint shader) {
    std::array<char, 1024> text{};
    glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
    return text.data();
}

// The shader of the given source parts, one after the other.
engine::Result<GLuint> compile(GLenum kind, const std::vector<const char*>& sources) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.data(), nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    const std::string log = shaderLog(shader);
    glDeleteShader(shader);
    return engine::fail("a shader did not compile: " + log);
}

engine::Result<GLuint> linkProgram(const std::vector<const char*>& vertexSources,
                                   const std::vector<const char*>& fragmentSources) {
    const engine::Result<GLuint> vertex = compile(GL_VERTEX_SHADER, vertexSources);
    if (!vertex) return vertex;
    const engine::Result<GLuint> fragment = compile(GL_FRAGMENT_SHADER, fragmentSources);
    if (!fragment) {
        glDeleteShader(*vertex);
        return fragment;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, *vertex);
    glAttachShader(program, *fragment);
    glLinkProgram(program);
    glDeleteShader(*vertex);
    glDeleteShader(*fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return program;
    glDeleteProgram(program);
    return engine::fail("the shaders did not link");
}

// A build of the shapes' program and where it takes its inputs, looked up once.
struct ShapeProgram {
    GLuint program = 0;
    GLint clipFromWorld = -1, worldFromModel = -1, normalFromModel = -1, eye = -1, albedo = -1, seeThrough = -1;
    GLint ambient = -1, lightCount = -1, lightDirections = -1, lightColors = -1;
    GLint spotCount = -1, spotDirections = -1, spotColors = -1, spotPositions = -1, spotRanges = -1, spotCones = -1;

    ShapeProgram() = default;
    explicit ShapeProgram(GLuint linked)
        : program(linked),
          clipFromWorld(glGetUniformLocation(program, "clipFromWorld")),
          worldFromModel(glGetUniformLocation(program, "worldFromModel")),
          normalFromModel(glGetUniformLocation(program, "normalFromModel")),
          eye(glGetUniformLocation(program, "eye")),
          albedo(glGetUniformLocation(program, "albedo")),
          seeThrough(glGetUniformLocation(program, "seeThrough")),
          ambient(glGetUniformLocation(program, "ambient")),
          lightCount(glGetUniformLocation(program, "lightCount")),
          lightDirections(glGetUniformLocation(program, "lightDirections")),
          lightColors(glGetUniformLocation(program, "lightColors")),
          spotCount(glGetUniformLocation(program, "spotCount")),
          spotDirections(glGetUniformLocation(program, "spotDirections")),
          spotColors(glGetUniformLocation(program, "spotColors")),
          spotPositions(glGetUniformLocation(program, "spotPositions")),
          spotRanges(glGetUniformLocation(program, "spotRanges")),
          spotCones(glGetUniformLocation(program, "spotCones")) {}
};

// The lights of one kind as the shader's arrays take them.
struct LightArrays {
    int count = 0;
    std::vector<float> directions, colors, positions, ranges, cones;

    void add(const DirectionalLight& light) {
        if (count == kMaxLights) return;
        ++count;
        const engine::Vec3 d = light.direction.normalized();
        directions.insert(directions.end(), {d.x, d.y, d.z});
        colors.insert(colors.end(), {light.color.r, light.color.g, light.color.b});
        positions.insert(positions.end(), {light.position.x, light.position.y, light.position.z});
        ranges.push_back(light.range);
        cones.push_back(light.coneCosine);
    }
};

}  // namespace

struct SceneDrawer::Impl {
    // Without spot lights, and with them.
    std::array<ShapeProgram, 2> programs;
    GLuint lineProgram = 0;
    GLint lineClipFromWorld = -1;
    Mesh cube, sphere, hemisphere, cylinder, lines;

    ~Impl() {
        for (Mesh* mesh : {&cube, &sphere, &hemisphere, &cylinder, &lines}) {
            glDeleteBuffers(1, &mesh->buffer);
            glDeleteVertexArrays(1, &mesh->array);
        }
        for (const ShapeProgram& p : programs)
            glDeleteProgram(p.program);
        glDeleteProgram(lineProgram);
    }

    static void draw(const ShapeProgram& p, const Mesh& mesh, engine::Vec3 center, engine::Quat rotation,
                     engine::Vec3 scale) {
        const Matrix model = modelMatrix(center, rotation, scale);
        const NormalMatrix normals = normalMatrix(rotation, scale);
        glUniformMatrix4fv(p.worldFromModel, 1, GL_FALSE, model.data());
        glUniformMatrix3fv(p.normalFromModel, 1, GL_FALSE, normals.data());
        glBindVertexArray(mesh.array);
        glDrawArrays(GL_TRIANGLES, 0, mesh.vertices);
    }

    void drawShape(const ShapeProgram& p, const Shape& shape) const {
        glUniform3f(p.albedo, shape.color.r, shape.color.g, shape.color.b);
        glUniform1f(p.seeThrough, shape.seeThrough ? 1.0f : 0.0f);
        const engine::Vec3 round{shape.radius, shape.radius, shape.radius};
        switch (shape.kind) {
            case Shape::Kind::Box:
                draw(p, cube, shape.center, shape.rotation, shape.halfExtents);
                break;
            case Shape::Kind::Sphere:
                draw(p, sphere, shape.center, shape.rotation, round);
                break;
            case Shape::Kind::Capsule: {
                const engine::Vec3 axis = shape.rotation * engine::Vec3::up() * (shape.cylinder * 0.5f);
                draw(p, cylinder, shape.center, shape.rotation, {shape.radius, shape.cylinder, shape.radius});
                // The lower cap is the upper one mirrored.
                draw(p, hemisphere, shape.center + axis, shape.rotation, round);
                draw(p, hemisphere, shape.center - axis, shape.rotation, {shape.radius, -shape.radius, shape.radius});
                break;
            }
        }
    }

    // The solid shapes, or the see-through ones.
    void drawShapes(const ShapeProgram& p, const SceneShapes& scene, bool seeThrough) const {
        for (const Shape& shape : scene.shapes) {
            if (shape.seeThrough == seeThrough) drawShape(p, shape);
        }
    }

    // Makes the build of the program that the scene's lights need current and gives it the
    // view and the lights.
    const ShapeProgram& useLighting(const SceneShapes& scene, const View& view, const Matrix& clip) const {
        LightArrays directional;
        LightArrays spots;
        for (const DirectionalLight& light : scene.lights)
            (light.range > 0.0f ? spots : directional).add(light);
        const ShapeProgram& p = programs[spots.count > 0 ? 1 : 0];
        glUseProgram(p.program);
        glUniformMatrix4fv(p.clipFromWorld, 1, GL_FALSE, clip.data());
        glUniform3f(p.eye, view.position.x, view.position.y, view.position.z);
        glUniform3f(p.ambient, scene.ambient.r, scene.ambient.g, scene.ambient.b);
        glUniform1i(p.lightCount, directional.count);
        if (directional.count > 0) {
            glUniform3fv(p.lightDirections, directional.count, directional.directions.data());
            glUniform3fv(p.lightColors, directional.count, directional.colors.data());
        }
        if (spots.count > 0) {
            glUniform1i(p.spotCount, spots.count);
            glUniform3fv(p.spotDirections, spots.count, spots.directions.data());
            glUniform3fv(p.spotColors, spots.count, spots.colors.data());
            glUniform3fv(p.spotPositions, spots.count, spots.positions.data());
            glUniform1fv(p.spotRanges, spots.count, spots.ranges.data());
            glUniform1fv(p.spotCones, spots.count, spots.cones.data());
        }
        return p;
    }

    void drawLines(const SceneShapes& scene, const Matrix& clip) const {
        if (scene.lines.empty()) return;
        std::vector<float> vertices;
        vertices.reserve(scene.lines.size() * 12);
        for (const Line& line : scene.lines) {
            for (const engine::Vec3& p : {line.from, line.to})
                vertices.insert(vertices.end(), {p.x, p.y, p.z, line.color.r, line.color.g, line.color.b});
        }
        glUseProgram(lineProgram);
        glUniformMatrix4fv(lineClipFromWorld, 1, GL_FALSE, clip.data());
        glBindVertexArray(lines.array);
        glBindBuffer(GL_ARRAY_BUFFER, lines.buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(scene.lines.size() * 2));
    }
};

engine::Result<std::unique_ptr<SceneDrawer>> SceneDrawer::create() {
    if (epoxy_gl_version() < 33) return engine::fail("the OpenGL context is older than 3.3");
    auto impl = std::make_unique<Impl>();
    // Each program is handed to the state as it links, so that a later failure deletes it there.
    const std::array<std::vector<const char*>, 2> shapeFragments{
        {{kVersion, kFragmentShader}, {kVersion, kWithSpots, kFragmentShader}}};
    for (std::size_t i = 0; i < impl->programs.size(); ++i) {
        const engine::Result<GLuint> program = linkProgram({kVersion, kVertexShader}, shapeFragments[i]);
        if (!program) return engine::fail(program.error());
        impl->programs[i] = ShapeProgram(*program);
    }
    const engine::Result<GLuint> lines = linkProgram({kVersion, kLineVertexShader}, {kVersion, kLineFragmentShader});
    if (!lines) return engine::fail(lines.error());
    impl->lineProgram = *lines;
    impl->lineClipFromWorld = glGetUniformLocation(impl->lineProgram, "clipFromWorld");
    impl->cube = upload(shape_meshes::cube());
    impl->sphere = upload(shape_meshes::sphere());
    impl->hemisphere = upload(shape_meshes::hemisphere());
    impl->cylinder = upload(shape_meshes::cylinder());
    impl->lines = lineBuffer();
    return std::make_unique<SceneDrawer>(std::move(impl));
}

SceneDrawer::SceneDrawer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SceneDrawer::~SceneDrawer() = default;

// Solid shapes first, then the lines, then the see-through shapes blended over them without
// hiding each other or what comes after.
void SceneDrawer::draw(const SceneShapes& scene, const View& view, int width, int height) const {
    const Impl& gl = *impl_;
    const Matrix clip = view.clipFromWorld(static_cast<float>(width) / static_cast<float>(height));
    glViewport(0, 0, width, height);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glClearColor(scene.sky.r, scene.sky.g, scene.sky.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const ShapeProgram& shapes = gl.useLighting(scene, view, clip);
    gl.drawShapes(shapes, scene, false);
    gl.drawLines(scene, clip);
    glUseProgram(shapes.program);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    gl.drawShapes(shapes, scene, true);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace outpost::render
