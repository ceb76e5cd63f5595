/*
 * Turns the text of a model into a mesh. The parsed statements go through a Composer, which builds
 * painted faces recursively, and MeshOf then merges their corners into vertices. Groups, parts and
 * used models work on copies of the scope, so settings flow inwards and never back out. At full
 * detail a model with plates is composed a second time without seams, and both runs must number
 * their shapes alike to match.
 */
#include "engine/model/ModelComposer.h"

#include "base/Error.h"
#include "engine/assets/Resources.h"
#include "engine/model/Plating.h"
#include "engine/model/Shapes.h"
#include "engine/model/Simplify.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <limits>

namespace zen {

namespace {

/// A model that is used by another is wanted as text, not as a mesh.
struct ModelText {
    std::string text;
};

} // namespace

template <>
struct AssetLoader<ModelText> {
    static constexpr std::string_view kExtensions[] = {".model"};
    static Ptr<ModelText> Load(const AssetFile& file) { return New<ModelText>(ModelText{file.text}); }
};

namespace model {

namespace {

// Counts nested uses of parts and models alike. The ninth level fails, which ends the recursion of
// a model that uses itself.
constexpr int kDeepestUse = 8;
// Plating divides by the plate size and cuts until the pieces are about that small, so the size
// may not reach 0.
constexpr float kSmallestPlate = 0.005f;

Paint PaintOf(const Color& color, float glow = 0) { return {{color.r, color.g, color.b}, glow, color.a}; }

Paint ParsePaint(std::string_view text, float glow) {
    const std::optional<Color> color = Color::Parse(text);
    if (!color) Fail("\"{}\" is no colour", text);
    return PaintOf(*color, glow);
}

const std::map<std::string, Paint> kStockPaints = {
    {"hull", PaintOf(Color::Hex(0x8896AC))},         {"dark", PaintOf(Color::Hex(0x2E374C))},
    {"metal", PaintOf(Color::Hex(0x59667E))},        {"accent", PaintOf(Color::Hex(0x1F62C0))},
    {"glass", PaintOf(Color::Hex(0x1B4F8A), 0.4f)},  {"light", PaintOf(Color::Hex(0x38D6FF), 1)},
    {"engine", PaintOf(Color::Hex(0x4FC3FF), 1.4f)}, {"window", PaintOf(Color::Hex(0xFFE2A8), 1)},
};

/// What a statement inherits from those before it and round it.
struct Scope {
    // The script's own paints hide the stock ones; a name that is neither is read as a colour.
    Paint Find(const std::string& name) const {
        if (paints.contains(name)) {
            return paints.at(name);
        }
        return kStockPaints.contains(name) ? kStockPaints.at(name) : ParsePaint(name, 0);
    }

    std::map<std::string, Paint> paints;
    // Points into the parsed statements, which must outlive every scope that knows them.
    std::map<std::string, const Statement*> parts;
    std::string color = "hull";
    std::optional<uint32_t> seed;
    int depth = 0;
};

Mat4 Rotation(float degrees, const Vec3& axis) { return glm::rotate(Mat4(1), glm::radians(degrees), axis); }

Mat4 PlacementOf(const Statement& statement) {
    return Compose(statement.Vector("at", 0), FromEuler(statement.Vector("turn", 0)), statement.Vector("scale", 1));
}

Vec3 AxisOf(char name) {
    if (name < 'x' || name > 'z') {
        Fail("\"{}\" is no axis", name);
    }
    // The columns of the identity are the axes: 'y' - 'x' is 1, which gives (0, 1, 0).
    return glm::mat3(1)[name - 'x'];
}

// The size is checked after every addition, so a huge repeat stops soon after it passes the limit.
void Append(Faces& faces, Faces more) {
    std::ranges::move(more, std::back_inserter(faces));
    CheckSize(faces);
}

/// Makes `count` of the faces, each a step further than the last.
void Repeat(Faces& faces, int count, const Mat4& step) {
    Faces copy = count > 1 ? faces : Faces();
    for (int made = 1; made < count; ++made) {
        // The same copy moves on each time, so the steps add up: three in a row with a step of 2
        // stand at 0, 2 and 4.
        Transform(copy, step);
        Append(faces, copy);
    }
}

// Each kind repeats all that the one before it made: a row of 3 in a ring of 4, mirrored once,
// makes 24. The faces are already placed, so rings and mirrors work about the origin of the
// enclosing block, not the centre of the shape.
void ApplyRepeats(Faces& faces, const Statement& statement) {
    if (statement.Has("row")) {
        Repeat(faces, statement.Count("row", 1, 1), glm::translate(Mat4(1), statement.Vector("step", 0)));
    }
    if (statement.Has("ring")) {
        const int count = statement.Count("ring", 1, 1);
        Repeat(faces, count, Rotation(360.f / count, AxisOf(statement.Text("about", "y")[0])));
    }
    for (const char axis : statement.Text("mirror")) {
        // For 'x' the scale is (-1, 1, 1). With two letters the second mirrors the result of the
        // first, which makes four.
        Repeat(faces, 2, glm::scale(Mat4(1), 1.f - 2.f * AxisOf(axis)));
    }
}

const std::string& NameIn(const Statement& statement, size_t argumentCount) {
    if (statement.arguments.size() != argumentCount) {
        Fail("{} takes {} arguments", statement.word, argumentCount);
    }
    return statement.arguments.front();
}

class Composer {
public:
    // Keeps a reference to `others`, which must outlive the composer.
    Composer(const ModelSource& others, ModelDetail detail) : m_Others(others), m_Detail(detail) {}

    // Statements run in order, and a definition changes this call's own scope, so it holds only
    // for the statements after it and what they contain.
    Faces Compose(const std::vector<Statement>& statements, Scope scope) {
        Faces faces;
        for (const Statement& statement : statements) {
            try {
                if (!Define(statement, scope)) {
                    Append(faces, Build(statement, scope));
                }
                // Has to follow the work above, which is what reads the options.
                statement.RejectUnreadOptions();
            } catch (const std::exception& error) {
                // Every enclosing block adds its own line in front, so a mistake inside a group
                // names both the group and the statement.
                Fail("line {}: {}", statement.line, error.what());
            }
        }
        return faces;
    }

    /// The smallest plate composed so far, as its shape was placed; a group round it may shrink it further.
    float FinestPlate() const { return m_FinestPlate; }

private:
    /// The first colour or seed counts, so that a model can restyle one that it uses.
    static bool Define(const Statement& statement, Scope& scope) {
        if (statement.word == "color") {
            const std::string& name = NameIn(statement, 2);
            // A stock paint that gets a new colour keeps its glow unless the statement gives one:
            // "engine" stays at 1.4.
            const float stockGlow = kStockPaints.contains(name) ? kStockPaints.at(name).glow : 0;
            // `emplace` leaves an existing paint as it is, yet the colour is parsed all the same,
            // so a bad one still fails.
            scope.paints.emplace(name, ParsePaint(statement.arguments[1], statement.Number("glow", stockGlow)));
        } else if (statement.word == "seed") {
            scope.seed = scope.seed.value_or(static_cast<uint32_t>(std::abs(statement.Argument(0, 1, 1)[0])));
        } else if (statement.word == "part") {
            // Unlike colours and seeds, a later part of the same name replaces the earlier one.
            scope.parts[NameIn(statement, 1)] = &statement;
        } else {
            return false;
        }
        return true;
    }

    Faces Build(const Statement& statement, Scope scope) {
        // Set on this call's copy, so the colour reaches everything inside a group or use, but not
        // the next statement.
        scope.color = statement.Text("color", scope.color);
        Faces faces;
        if (statement.word == "group" || statement.word == "use") {
            faces = statement.word == "use" ? Use(NameIn(statement, 1), scope) : Compose(statement.block, scope);
            Transform(faces, PlacementOf(statement));
        } else {
            faces = BuildShape(statement, scope);
        }
        ApplyRepeats(faces, statement);
        return faces;
    }

    Faces Use(const std::string& name, Scope scope) {
        if (++scope.depth > kDeepestUse) {
            Fail("{} uses itself", name);
        }
        // Parts come before models of the same name. A part is composed with the scope of the
        // place that uses it, not of the place that defined it.
        if (scope.parts.contains(name)) {
            return Compose(scope.parts.at(name)->block, scope);
        }
        const std::optional<std::string> text = m_Others ? m_Others(name) : std::nullopt;
        if (!text) {
            Fail("there is no part or model \"{}\"", name);
        }
        try {
            // The parsed statements live until Compose returns, and so do the scopes that point to
            // them. The paints and seed passed in win over the model's own.
            return Compose(ParseScript(*text), scope);
        } catch (const std::exception& error) {
            Fail("in {}: {}", name, error.what());
        }
    }

    Faces BuildShape(const Statement& statement, const Scope& scope) {
        if (!statement.block.empty()) {
            Fail("{} takes no block", statement.word);
        }
        // Each shape has dice of its own, so the rolls of one do not shift those of the next. With
        // seed 2 the third shape starts from 2 * 7919 + 2 = 15840. The coarse run counts from 0
        // again and gets the same dice.
        Dice dice(scope.seed.value_or(0) * 7919 + m_ShapeCount++);
        Faces faces = MakeShape(statement, dice);
        // Placed before it is plated, so the shape's own scale changes how many plates fit, not
        // how large they are.
        Transform(faces, PlacementOf(statement));

        Paint paint = scope.Find(scope.color);
        paint.glow = statement.Number("glow", paint.glow);
        for (Face& face : faces) {
            face.paint = paint;
        }
        if (!statement.Has("plates")) {
            return faces;
        }
        const Plating plating{.size = std::max(statement.Number("plates", 0), kSmallestPlate),
                              .accents = statement.Number("accents", 0),
                              .greebles = statement.Number("greebles", 0),
                              .windows = statement.Number("windows", 0),
                              .accent = scope.Find("accent"),
                              .window = scope.Find("window"),
                              .seams = m_Detail == ModelDetail::Full};
        m_FinestPlate = std::min(m_FinestPlate, plating.size * glm::length(glm::mat3(PlacementOf(statement))[0]));
        // A check leaves only here, after the plating options have been read, or they would be
        // left over as unread.
        return m_Detail == ModelDetail::CheckOnly ? faces : Plate(faces, plating, dice);
    }

    const ModelSource& m_Others;
    ModelDetail m_Detail;
    uint32_t m_ShapeCount = 0;
    float m_FinestPlate = std::numeric_limits<float>::infinity();
};

/// Corners that agree in everything become one vertex.
Ptr<Mesh> MeshOf(const Faces& faces) {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    // The key holds position, normal, capped colour, alpha and glow; corners that differ in any
    // one, as at a hard edge, stay apart.
    std::map<std::array<float, 11>, uint32_t> known;
    const auto indexOf = [&](const Corner& corner, const Paint& paint) {
        const Vec3 p = corner.position;
        const Vec3 n = corner.normal;
        // Shading can lift a colour above 1. It is capped before the lookup, so that colours which
        // end up equal share a vertex.
        const Vec3 c = glm::min(paint.color, 1.f);
        const auto [entry, isNew] =
            known.try_emplace({p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, paint.alpha, paint.glow},
                              static_cast<uint32_t>(vertices.size()));
        if (isNew) {
            vertices.push_back({.position = {p.x, p.y, p.z},
                                .glow = paint.glow,
                                .normal = {n.x, n.y, n.z},
                                .color = {c.r, c.g, c.b, paint.alpha}});
        }
        return entry->second;
    };
    for (const Face& face : faces) {
        // A fan from the first corner, which is right because faces are convex: five corners give
        // 0-1-2, 0-2-3 and 0-3-4.
        for (size_t i = 2; i < face.corners.size(); ++i) {
            for (const size_t corner : {size_t{0}, i - 1, i}) {
                indices.push_back(indexOf(face.corners[corner], face.paint));
            }
        }
    }
    return New<Mesh>(std::move(vertices), std::move(indices));
}

} // namespace

} // namespace model

Ptr<Mesh> ComposeModel(std::string_view text, const ModelSource& others, ModelDetail detail) {
    // Kept in a variable because both runs read it and their scopes point into it.
    const std::vector<model::Statement> script = model::ParseScript(text);
    model::Composer composer(others, detail);
    const model::Faces faces = composer.Compose(script, {});
    if (detail == ModelDetail::CheckOnly) {
        return New<Mesh>();
    }
    Ptr<Mesh> mesh = model::MeshOf(faces);
    // The finest plate stays infinite when no shape has plates; a second mesh would then bring
    // nothing.
    if (detail == ModelDetail::Full && std::isfinite(composer.FinestPlate())) {
        mesh->SetCoarser(model::MeshOf(model::Composer(others, ModelDetail::Coarse).Compose(script, {})),
                         model::SeamWidth(composer.FinestPlate()));
    }
    if (detail == ModelDetail::Full) {
        // The far meshes merge the corners of the coarsest composed mesh, as the simplified ones keep the rim
        // and the paints apart that a coarse grid merges anyway.
        Ptr<Mesh> composed = mesh->Coarser() ? mesh->Coarser() : mesh;
        model::AddSimplerMeshes(*mesh);
        mesh->AddFarMeshes(composed.Get());
    }
    return mesh;
}

Ptr<Mesh> AssetLoader<Mesh>::Load(const AssetFile& file) {
    const auto others = [](const std::string& path) {
        // Used models are loaded as text, so that their statements can take on the user's paints
        // and seed.
        const Ptr<ModelText> used = Resources::Load<ModelText>(path);
        return used ? std::optional(used->text) : std::nullopt;
    };
    return ComposeModel(file.text, others, detail);
}

Ptr<Mesh> AssetLoader<Mesh>::Placeholder() { return ComposeModel("box 1,1,1 color=#FF00FF glow=1"); }

} // namespace zen
