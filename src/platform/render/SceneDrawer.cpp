/*
 * Renders a SceneShapes picture with OpenGL, using one program for lit shapes and another for
 * coloured lines. Creation checks the context version, links both programs, looks up their
 * uniforms and uploads three shared meshes, which each frame then places through a model matrix
 * per shape. The calls work on OpenGL's current program, bound buffers and depth and blend
 * switches, so their order matters: a program must be in use before its uniforms are set, and line
 * drawing leaves its own program current. The Impl owns the GL objects, so creating, drawing and
 * destroying all need the same context current.
 */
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

// Has to match the size of the light arrays in the fragment shader, where the 4 is written out by
// hand.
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
// left-handed, so the winding alone does not say which side is seen. A spot light's cone
// softens over its outer fifth, so its edge does not cut the ground like a stencil.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 worldPosition;
uniform vec3 eye;
uniform vec3 albedo;
uniform float seeThrough;
uniform vec3 ambient;
uniform int lightCount;
uniform vec3 lightDirections[4];
uniform vec3 lightColors[4];
uniform vec3 lightPositions[4];
uniform float lightRanges[4];
uniform float lightCones[4];
out vec4 color;
void main() {
    vec3 n = normalize(cross(dFdx(worldPosition), dFdy(worldPosition)));
    if (dot(n, eye - worldPosition) < 0.0) n = -n;
    vec3 light = ambient;
    for (int i = 0; i < lightCount; ++i) {
        vec3 toward = -lightDirections[i];
        float reach = 1.0;
        if (lightRanges[i] > 0.0) {
            vec3 offset = worldPosition - lightPositions[i];
            float distance = length(offset);
            vec3 ray = offset / max(distance, 1e-4);
            float cone = dot(ray, lightDirections[i]);
            reach = smoothstep(lightCones[i], mix(lightCones[i], 1.0, 0.2), cone) *
                    clamp(1.0 - distance / lightRanges[i], 0.0, 1.0);
            toward = -ray;
        }
        light += lightColors[i] * max(dot(n, toward), 0.0) * reach;
    }
    color = vec4(mix(albedo * light, vec3(1.0), 0.5 * seeThrough), 1.0 - 0.65 * seeThrough);
}
)";

// Line ends are already in world space, so this program has no model matrix; each vertex brings
// its own colour.
constexpr const char* kLineVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 tint;
uniform mat4 clipFromWorld;
out vec3 lineColor;
void main() {
    lineColor = tint;
    gl_Position = clipFromWorld * vec4(position, 1.0);
}
)";

constexpr const char* kLineFragmentShader = R"(#version 330 core
in vec3 lineColor;
out vec4 color;
void main() { color = vec4(lineColor, 1.0); }
)";

using Matrix = std::array<float, 16>;

// Builds a column-major matrix, as OpenGL reads it without transposing: the first three columns
// are the rotated axes, each stretched by its scale, and the fourth is the centre. Without
// rotation, an x scale of 2 and a centre at x = 5 take a mesh point at x = 1 to x = 7.
Matrix modelMatrix(Vec3 center, Quat rotation, Vec3 scale) {
    const std::array<Vec3, 3> axes{rotation * Vec3::right() * scale.x, rotation * Vec3::up() * scale.y,
                                   rotation * Vec3::forward() * scale.z};
    // Zero-filled so that the bottom row of the three axis columns, which the loop does not write,
    // is 0.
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

// Expects tightly packed x, y, z triples, so 108 floats make 36 vertices. The caller takes over
// both GL names, and the vertex array is left bound.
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
    // The vertex array records whichever buffer is bound to GL_ARRAY_BUFFER at this call, so the
    // buffer has to be bound before it.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    return mesh;
}

// Positions and colours side by side, refilled every frame.
Mesh lineBuffer() {
    Mesh mesh;
    glGenVertexArrays(1, &mesh.array);
    glBindVertexArray(mesh.array);
    glGenBuffers(1, &mesh.buffer);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.buffer);
    // One vertex is six floats, 24 bytes: position at offset 0 and colour at offset 12. drawLines
    // must pack its data the same way. The mesh's vertex count stays 0, since drawLines works out
    // its own.
    constexpr GLsizei kStride = 6 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<const void*>(3 * sizeof(float)));
    return mesh;
}

// Logs longer than the buffer are cut to 1023 characters and a terminator; the zero fill makes an
// absent log an empty string.
std::string shaderLog(GLuint shader) {
    std::array<char, 1024> text{};
    glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
    return text.data();
}

// Returns the shader name even when compiling failed, so the caller can attach and delete it the
// same way in both cases. Failure shows only through reason, which keeps the first message written
// to it.
GLuint compile(GLenum kind, const char* source, std::string& reason) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE && reason.empty()) reason = "a shader did not compile: " + shaderLog(shader);
    return shader;
}

// The caller owns the returned program, also after a failure. A shader that did not compile makes
// the link fail too, but its message is already in reason and is not replaced by the vaguer one.
GLuint linkProgram(const char* vertexSource, const char* fragmentSource, std::string& reason) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource, reason);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource, reason);
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // A shader deleted while attached is only marked; GL frees it once the program that holds it
    // is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE && reason.empty()) reason = "the shaders did not link";
    return program;
}

// Where the shapes' program takes its inputs, looked up once.
struct ShapeUniforms {
    GLint clipFromWorld, worldFromModel, eye, albedo, seeThrough, ambient, lightCount;
    GLint lightDirections, lightColors, lightPositions, lightRanges, lightCones;

    // Locations are fixed by linking, so the lookup has to follow a successful link and be
    // repeated for another program. A name the linker dropped gives -1, which the glUniform calls
    // ignore.
    explicit ShapeUniforms(GLuint program)
        : clipFromWorld(glGetUniformLocation(program, "clipFromWorld")),
          worldFromModel(glGetUniformLocation(program, "worldFromModel")),
          eye(glGetUniformLocation(program, "eye")),
          albedo(glGetUniformLocation(program, "albedo")),
          seeThrough(glGetUniformLocation(program, "seeThrough")),
          ambient(glGetUniformLocation(program, "ambient")),
          lightCount(glGetUniformLocation(program, "lightCount")),
          lightDirections(glGetUniformLocation(program, "lightDirections")),
          lightColors(glGetUniformLocation(program, "lightColors")),
          lightPositions(glGetUniformLocation(program, "lightPositions")),
          lightRanges(glGetUniformLocation(program, "lightRanges")),
          lightCones(glGetUniformLocation(program, "lightCones")) {}
};

}  // namespace

struct SceneDrawer::Impl {
    GLuint program = 0;
    GLuint lineProgram = 0;
    ShapeUniforms uniforms{0};
    GLint lineClipFromWorld = -1;
    Mesh cube, sphere, cylinder, lines;

    // Also runs on an Impl that create gave up halfway; names still at 0 are silently ignored by
    // the glDelete calls.
    ~Impl() {
        for (Mesh* mesh : {&cube, &sphere, &cylinder, &lines}) {
            glDeleteBuffers(1, &mesh->buffer);
            glDeleteVertexArrays(1, &mesh->array);
        }
        glDeleteProgram(program);
        glDeleteProgram(lineProgram);
    }

    // Sets a uniform of the current program, so the shapes' program has to be in use.
    void draw(const Mesh& mesh, const Matrix& model) const {
        glUniformMatrix4fv(uniforms.worldFromModel, 1, GL_FALSE, model.data());
        glBindVertexArray(mesh.array);
        glDrawArrays(GL_TRIANGLES, 0, mesh.vertices);
    }

    void drawShape(const Shape& shape) const {
        glUniform3f(uniforms.albedo, shape.color.r, shape.color.g, shape.color.b);
        // The shader turns 1.0 into a colour mixed halfway to white with an alpha of 0.35, and 0.0
        // into the plain lit colour with an alpha of 1.
        glUniform1f(uniforms.seeThrough, shape.seeThrough ? 1.0f : 0.0f);
        const Vec3 round{shape.radius, shape.radius, shape.radius};
        switch (shape.kind) {
            case Shape::Kind::Box:
                // Half extents serve directly as the scale, which relies on a cube mesh reaching 1
                // from its centre along each axis.
                draw(cube, modelMatrix(shape.center, shape.rotation, shape.halfExtents));
                break;
            case Shape::Kind::Sphere:
                draw(sphere, modelMatrix(shape.center, shape.rotation, round));
                break;
            case Shape::Kind::Capsule: {
                // Half the cylinder's length along the turned y axis, the offset of each cap's
                // centre. With radius 0.5 and cylinder 1 the caps sit 0.5 above and below the
                // centre and the capsule is 2 tall.
                const Vec3 axis = shape.rotation * Vec3::up() * (shape.cylinder * 0.5f);
                // The cylinder's scale is its full length, not half, so the mesh has to be 1 tall
                // and centred, with radius 1.
                draw(cylinder, modelMatrix(shape.center, shape.rotation, {shape.radius, shape.cylinder, shape.radius}));
                draw(sphere, modelMatrix(shape.center + axis, shape.rotation, round));
                draw(sphere, modelMatrix(shape.center - axis, shape.rotation, round));
                break;
            }
        }
    }

    // The solid shapes, or the see-through ones.
    void drawShapes(const SceneShapes& scene, bool seeThrough) const {
        for (const Shape& shape : scene.shapes) {
            if (shape.seeThrough == seeThrough) drawShape(shape);
        }
    }

    void setLighting(const SceneShapes& scene, const View& view, const Matrix& clip) const {
        glUniformMatrix4fv(uniforms.clipFromWorld, 1, GL_FALSE, clip.data());
        glUniform3f(uniforms.eye, view.position.x, view.position.y, view.position.z);
        glUniform3f(uniforms.ambient, scene.ambient.r, scene.ambient.g, scene.ambient.b);
        // Lights past the fourth are dropped in list order, whatever their brightness.
        const int count = std::min(static_cast<int>(scene.lights.size()), kMaxLights);
        // Flat arrays in step with each other: entry i, or triple i, in each describes the same
        // light.
        std::vector<float> directions, colors, positions, ranges, cones;
        for (int i = 0; i < count; ++i) {
            const DirectionalLight& light = scene.lights[static_cast<std::size_t>(i)];
            // The shader uses the direction in dot products as it stands, so its length would
            // otherwise alter the brightness and the cone test.
            const Vec3 d = light.direction.normalized();
            directions.insert(directions.end(), {d.x, d.y, d.z});
            colors.insert(colors.end(), {light.color.r, light.color.g, light.color.b});
            positions.insert(positions.end(), {light.position.x, light.position.y, light.position.z});
            // A range of 0 or less makes the shader treat the light as directional and ignore its
            // position and cone.
            ranges.push_back(light.range);
            cones.push_back(light.coneCosine);
        }
        glUniform1i(uniforms.lightCount, count);
        // The count is already set to 0, so the shader's loop does not run and stale array values
        // from an earlier frame go unread.
        if (count == 0) return;
        glUniform3fv(uniforms.lightDirections, count, directions.data());
        glUniform3fv(uniforms.lightColors, count, colors.data());
        glUniform3fv(uniforms.lightPositions, count, positions.data());
        glUniform1fv(uniforms.lightRanges, count, ranges.data());
        glUniform1fv(uniforms.lightCones, count, cones.data());
    }

    void drawLines(const SceneShapes& scene, const Matrix& clip) const {
        if (scene.lines.empty()) return;
        std::vector<float> vertices;
        // Twelve floats a line: two ends, each with three for position and three for colour.
        vertices.reserve(scene.lines.size() * 12);
        for (const Line& line : scene.lines) {
            for (const Vec3& p : {line.from, line.to})
                vertices.insert(vertices.end(), {p.x, p.y, p.z, line.color.r, line.color.g, line.color.b});
        }
        glUseProgram(lineProgram);
        glUniformMatrix4fv(lineClipFromWorld, 1, GL_FALSE, clip.data());
        glBindVertexArray(lines.array);
        // Binding the vertex array does not bring back the GL_ARRAY_BUFFER binding, so without
        // this line the upload would go to whatever buffer was bound last.
        glBindBuffer(GL_ARRAY_BUFFER, lines.buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(scene.lines.size() * 2));
    }
};

// Expects reason to come in empty, since any text in it counts as a failure. On failure it returns
// null with the cause in reason, and the Impl's destructor releases what was made.
std::unique_ptr<SceneDrawer> SceneDrawer::create(std::string& reason) {
    // Epoxy gives the version as ten times the major number plus the minor, so 3.3 is 33, the
    // least that accepts the shaders' #version 330.
    if (epoxy_gl_version() < 33) {
        reason = "the OpenGL context is older than 3.3";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->program = linkProgram(kVertexShader, kFragmentShader, reason);
    impl->lineProgram = linkProgram(kLineVertexShader, kLineFragmentShader, reason);
    if (!reason.empty()) return nullptr;
    impl->uniforms = ShapeUniforms(impl->program);
    impl->lineClipFromWorld = glGetUniformLocation(impl->lineProgram, "clipFromWorld");
    impl->cube = upload(shape_meshes::cube());
    impl->sphere = upload(shape_meshes::sphere());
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
    // Cast before dividing: 1280 by 720 gives about 1.78, where integer division would give 1.
    const Matrix clip = view.clipFromWorld(static_cast<float>(width) / static_cast<float>(height));
    glViewport(0, 0, width, height);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    // glClear obeys the depth mask, so depth writing has to be on before the clear or the old
    // depths would remain.
    glDepthMask(GL_TRUE);
    glClearColor(scene.sky.r, scene.sky.g, scene.sky.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUseProgram(gl.program);
    gl.setLighting(scene, view, clip);
    gl.drawShapes(scene, false);
    gl.drawLines(scene, clip);
    // drawLines may have switched programs. Uniform values stay with their program, so the
    // lighting set above still holds.
    glUseProgram(gl.program);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Only depth writing stops; the test stays on, so solid shapes and lines in front still cover
    // see-through ones.
    glDepthMask(GL_FALSE);
    gl.drawShapes(scene, true);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace outpost::platform
