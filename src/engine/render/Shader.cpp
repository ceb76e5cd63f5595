#include "engine/render/Shader.h"

#include "base/Log.h"
#include "engine/render/Gl.h"

#include <algorithm>

namespace zen {
namespace {

constexpr std::array<const char*, size_t(Uniform::Count)> kUniformNames = {
    "uWorldToClip", "uLocalToWorld",     "uEye",      "uUp",         "uTime",  "uAmbient",   "uLightPlace",
    "uLightColor",  "uPictureTransform", "uCoverage", "uPointScale", "uSight", "uPixelSize",
};

constexpr const char* kVersion = "#version 300 es\nprecision highp float;\n";
constexpr const char* kMagenta = "out vec4 oColor; void main() { oColor = vec4(1, 0, 1, 1); }";
constexpr int kMessageSize = 1024;

/// Those that hold a program on the graphics card, and the clock they go by; the renderer's thread only.
std::vector<Program*> g_Linked;
double g_Now = 0;

/// The compiler's complaint, or nothing.
std::string Attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint stage = glCreateShader(kind);
    const char* parts[] = {kVersion, source.c_str()};
    glShaderSource(stage, 2, parts, nullptr);
    glCompileShader(stage);

    GLint compiled = 0;
    char message[kMessageSize] = {};
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        glGetShaderInfoLog(stage, kMessageSize, nullptr, message);
    }
    glAttachShader(program, stage);
    glDeleteShader(stage);
    return message;
}

const Material::Property* FindProperty(const std::vector<Material::Property>& properties, const std::string& name) {
    const auto found = std::find_if(properties.begin(), properties.end(), [&](auto& p) { return p.name == name; });
    return found != properties.end() ? &*found : nullptr;
}

} // namespace

Program::Program(std::string name, std::string vertex, std::string fragment, Defaults defaults)
    : m_Name(std::move(name)), m_Vertex(std::move(vertex)), m_Fragment(std::move(fragment)),
      m_Defaults(std::move(defaults)) {}

Program::~Program() { std::erase(g_Linked, this); }

void Program::LetGoOfUnused(double seconds) {
    g_Now = seconds;
    std::erase_if(g_Linked, [&](Program* program) {
        if (!program->m_Gpu.IsCurrent()) return true;
        // The clock starts again with each stage.
        program->m_LastUsed = std::min(program->m_LastUsed, seconds);
        if (seconds - program->m_LastUsed < kSecondsKeptUnused) return false;
        program->m_Gpu.Release();
        return true;
    });
}

int Program::LinkedCount() {
    return int(std::count_if(g_Linked.begin(), g_Linked.end(), [](Program* p) { return p->m_Gpu.IsCurrent(); }));
}

void Program::Use() {
    m_LastUsed = g_Now;
    if (!m_Gpu.Ensure()) {
        glUseProgram(m_Gpu.Name());
        return;
    }
    if (std::find(g_Linked.begin(), g_Linked.end(), this) == g_Linked.end()) g_Linked.push_back(this);
    if (!Link(m_Fragment)) {
        m_Gpu.Release();
        m_Gpu.Ensure();
        Link(kMagenta);
    }
    glUseProgram(m_Gpu.Name());
    FindUniforms();
}

bool Program::Link(const std::string& fragment) {
    std::string complaints = Attach(m_Gpu.Name(), GL_VERTEX_SHADER, m_Vertex);
    complaints += Attach(m_Gpu.Name(), GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(m_Gpu.Name());

    GLint linked = 0;
    glGetProgramiv(m_Gpu.Name(), GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[kMessageSize] = {};
        glGetProgramInfoLog(m_Gpu.Name(), kMessageSize, nullptr, message);
        Log::Error("The shader \"{}\" does not compile: {}{}", m_Name, complaints, message);
    }
    return linked;
}

void Program::FindUniforms() {
    const GLuint program = m_Gpu.Name();
    for (size_t i = 0; i < kUniformNames.size(); ++i) {
        m_Locations[i] = glGetUniformLocation(program, kUniformNames[i]);
    }
    m_ReadsPicture = glGetUniformLocation(program, "_MainTex") >= 0;
    glUniform1i(glGetUniformLocation(program, "uGlyphs"), 1);
    glUniform1i(glGetUniformLocation(program, "uSecondPicture"), 2);

    m_Slots.clear();
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, sizeof name, nullptr, &size, &type, name);
        const int location = glGetUniformLocation(program, name);
        if (type != GL_SAMPLER_2D && std::count(m_Locations.begin(), m_Locations.end(), location) == 0) {
            const Material::Property* fallback = FindProperty(m_Defaults, name);
            m_Slots.push_back({fallback ? *fallback : Material::Property{name}, location, type});
        }
    }
}

void Program::Apply(const Material& material) const {
    for (const Slot& slot : m_Slots) {
        const Material::Property* given = FindProperty(material.Properties(), slot.fallback.name);
        const float* value = (given ? *given : slot.fallback).value.data();
        switch (slot.type) {
        case GL_FLOAT: glUniform1fv(slot.location, 1, value); break;
        case GL_FLOAT_VEC2: glUniform2fv(slot.location, 1, value); break;
        case GL_FLOAT_VEC3: glUniform3fv(slot.location, 1, value); break;
        case GL_FLOAT_VEC4: glUniform4fv(slot.location, 1, value); break;
        default: break;
        }
    }
}

} // namespace zen
