/*
 * Links each shader program the first time a context uses it and lets it go again once it has gone
 * unused. Use finds or builds the program of the current context, putting a plain magenta one in
 * its place if linking fails, and Apply then sends the material's values to the uniforms found at
 * linking. Context 0 alone keeps the list of linked programs, the times of last use and the
 * failure flag, which the other contexts only read.
 */
#include "engine/render/Shader.h"

#include "base/Log.h"
#include "engine/render/Gl.h"

#include <algorithm>

namespace zen {
namespace {

// A name's place here is its index in a program's locations, so the order must follow that of
// Uniform.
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
/// When the scene shown was loaded.
double g_SceneBegan = 0;

/// The compiler's complaint, or nothing.
std::string Attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint stage = glCreateShader(kind);
    // GLSL wants the version line before anything else, so it goes in as the first of two strings.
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
    // GL only marks the stage for deletion here; it lives on for as long as the program holds it.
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

// The list holds bare pointers, so a program must leave it before it dies.
Program::~Program() { std::erase(g_Linked, this); }

// A program goes after m_KeptUnused seconds without use, or sooner if its last use was before the
// present scene and that scene has settled. Kept for 30 and last used at 100, it goes at 130; had
// a scene begun at 110, it would go once that scene settled.
void Program::LetGoOfUnused(double seconds) {
    g_Now = seconds;
    // The clock starts again with each stage.
    g_SceneBegan = std::min(g_SceneBegan, seconds);
    const bool sceneSettled = seconds - g_SceneBegan >= kSecondsKeptIntoTheNextScene;
    std::erase_if(g_Linked, [&](Program* program) {
        // With nothing current in context 0 it leaves the list without a release; Use lists it
        // again when it next links.
        if (!program->m_Linked[0].gpu.IsCurrent()) return true;
        // After the clock restarts, a last use of 500 seen at 2 becomes 2; otherwise the idle time
        // would be negative and the program would stay until the clock caught up.
        program->m_LastUsed = std::min(program->m_LastUsed, seconds);
        const bool leftBehind = sceneSettled && program->m_LastUsed < g_SceneBegan;
        if (!leftBehind && seconds - program->m_LastUsed < program->m_KeptUnused) return false;
        // The other contexts' programs are the share group's too, so they go from here as well.
        for (Linked& linked : program->m_Linked) {
            linked.gpu.Release();
        }
        return true;
    });
}

void Program::BeginScene(double seconds) { g_SceneBegan = seconds; }

int Program::LinkedCount() {
    return int(std::count_if(g_Linked.begin(), g_Linked.end(),
                             [](Program* p) { return p->m_Linked[size_t(t_Context)].gpu.IsCurrent(); }));
}

void Program::Use(bool keeps) {
    Linked& linked = m_Linked[size_t(t_Context)];
    // A use that does not keep leaves the time alone, so it does not put off the release.
    if (t_Context == 0 && keeps) {
        m_LastUsed = g_Now;
    }
    if (!linked.gpu.Ensure()) {
        glUseProgram(linked.gpu.Name());
        return;
    }
    if (t_Context == 0) {
        // A program relinked before the next sweep may still be listed, and must not be listed
        // twice.
        if (std::find(g_Linked.begin(), g_Linked.end(), this) == g_Linked.end()) g_Linked.push_back(this);
        m_Failed = false;
    }
    // Once context 0 has failed, the others go straight to magenta rather than try the same
    // source.
    if (t_Context != 0 && m_Failed) {
        Link(linked, kMagenta);
    } else if (!Link(linked, m_Fragment)) {
        if (t_Context == 0) m_Failed = true;
        // The failed program still has its stages attached, so magenta starts from a fresh one.
        linked.gpu.Release();
        linked.gpu.Ensure();
        Link(linked, kMagenta);
    }
    // Must come before FindUniforms, whose glUniform1i calls act on the program in use.
    glUseProgram(linked.gpu.Name());
    FindUniforms(linked);
}

bool Program::Link(Linked& linked, const std::string& fragment) {
    const GLuint name = linked.gpu.Name();
    std::string complaints = Attach(name, GL_VERTEX_SHADER, m_Vertex);
    complaints += Attach(name, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(name);

    GLint done = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &done);
    // Only context 0 logs, so the other contexts do not repeat the complaint.
    if (!done && t_Context == 0) {
        char message[kMessageSize] = {};
        glGetProgramInfoLog(name, kMessageSize, nullptr, message);
        Log::Error("The shader \"{}\" does not compile: {}{}", m_Name, complaints, message);
    }
    return done;
}

void Program::FindUniforms(Linked& linked) {
    const GLuint program = linked.gpu.Name();
    for (size_t i = 0; i < kUniformNames.size(); ++i) {
        linked.locations[i] = glGetUniformLocation(program, kUniformNames[i]);
    }
    linked.readsPicture = glGetUniformLocation(program, "_MainTex") >= 0;
    // Texture units stay with the program, so setting them once per link is enough; a name the
    // shader lacks gives location -1, which GL ignores.
    glUniform1i(glGetUniformLocation(program, "uGlyphs"), 1);
    glUniform1i(glGetUniformLocation(program, "uSecondPicture"), 2);

    linked.slots.clear();
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, sizeof name, nullptr, &size, &type, name);
        const int location = glGetUniformLocation(program, name);
        // Leaves out 2D samplers and the uniforms already in locations, so that a material cannot
        // overwrite them.
        if (type != GL_SAMPLER_2D && std::count(linked.locations.begin(), linked.locations.end(), location) == 0) {
            const Material::Property* fallback = FindProperty(m_Defaults, name);
            linked.slots.push_back({fallback ? *fallback : Material::Property{name}, location, type});
        }
    }
}

// The program must already be in use in this context. For each slot the material's value of that
// name wins, and the fallback stored at linking serves otherwise, so no value lingers from the
// material drawn before.
void Program::Apply(const Material& material) const {
    for (const Slot& slot : m_Linked[size_t(t_Context)].slots) {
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
