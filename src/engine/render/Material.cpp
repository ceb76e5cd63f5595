/*
 * Builds materials from a shader or from XML and keeps each named property as four floats,
 * whatever type it was set as. The typed setters funnel into one write and the getters into one
 * lookup, so a value set as one type can be read as another. Decoding takes the known settings
 * first and turns the attributes left over into properties.
 */
#include "engine/render/Material.h"

#include "engine/render/Shader.h"
#include "engine/render/XmlAttributes.h"

#include <cctype>

namespace zen {
namespace {

// The colour reading is tried first, so numbers are parsed only from text that is no colour.
std::array<float, 4> ParseProperty(std::string_view text) {
    if (const std::optional<Color> color = Color::Parse(text)) {
        return {color->r, color->g, color->b, color->a};
    }
    const Vec4 numbers = detail::ParseVectorField(text, 1, 4, false);
    return {numbers.x, numbers.y, numbers.z, numbers.w};
}

} // namespace

Material::Material(std::string_view shader) : Material(Shader::BuiltIn(shader)) { m_Name = shader; }

// The blend is read from `m_Shader`, as the parameter has been moved from by then; this relies on
// `m_Shader` being declared before `m_Blend`. The shader must not be null.
Material::Material(Ptr<Shader> shader) : m_Shader(std::move(shader)), m_Blend(m_Shader->blend) {}

Ptr<Material> Material::Decode(std::string name, std::string_view xml) {
    pugi::xml_document document;
    const pugi::xml_node element = ParseRoot(document, xml, "Material");
    std::string shader = "Flat";
    TakeAttribute(element, "shader", shader);
    const std::string_view source = element.child_value();
    // Text inside the element is the source of a custom shader and overrides the "shader"
    // attribute. `name` is still needed here, so it is moved from only afterwards.
    Ptr<Material> material = New<Material>(source.empty() ? Shader::BuiltIn(shader) : Shader::Custom(name, source));
    material->m_Name = std::move(name);

    TakeAttribute(element, "blend", material->m_Blend);
    TakeAttribute(element, "picture", material->m_Picture);
    TakeAttribute(element, "tiling", material->m_PictureTiling);
    TakeAttribute(element, "offset", material->m_PictureOffset);
    TakeAttribute(element, "queue", material->m_Queue);
    if (bool occluded = true; TakeAttribute(element, "occluded", occluded) && !occluded) {
        material->m_Occlusion = Occlusion::None;
    }
    // Lower-case names are kept for settings, so a misspelt "blnd" throws instead of becoming a
    // property without effect, while "_Color" passes.
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (std::islower(static_cast<unsigned char>(attribute.name()[0]))) {
            Fail("a material has no \"{}\"", attribute.name());
        }
        material->Set(attribute.name(), ParseProperty(attribute.value()));
    }
    return material;
}

Ptr<Material> Material::Copy() const { return New<Material>(*this); }

float Material::GetFloat(std::string_view name, float fallback) const {
    const Property* property = Find(name);
    return property ? property->value[0] : fallback;
}

// The other three floats become 0: after setting 0.5, GetColor gives (0.5, 0, 0, 0), with no
// alpha.
void Material::SetFloat(std::string_view name, float value) { Set(name, {value}); }

Color Material::GetColor(std::string_view name, const Color& fallback) const {
    const Vec4 value = GetVector(name, {fallback.r, fallback.g, fallback.b, fallback.a});
    return {value.x, value.y, value.z, value.w};
}

void Material::SetColor(std::string_view name, const Color& value) { Set(name, {value.r, value.g, value.b, value.a}); }

Vec4 Material::GetVector(std::string_view name, const Vec4& fallback) const {
    const Property* property = Find(name);
    return property ? Vec4(property->value[0], property->value[1], property->value[2], property->value[3]) : fallback;
}

void Material::SetVector(std::string_view name, const Vec4& value) { Set(name, {value.x, value.y, value.z, value.w}); }

void Material::SetMainPicture(Ptr<Picture> picture) {
    m_Picture = std::move(picture);
    ++m_Version;
}

void Material::SetPictureOffset(Vec2 offset) {
    m_PictureOffset = offset;
    ++m_Version;
}

void Material::SetPictureTiling(Vec2 tiling) {
    m_PictureTiling = tiling;
    ++m_Version;
}

void Material::SetBlending(Blend blend) {
    m_Blend = blend;
    ++m_Version;
}

// The pointer goes into the vector, so it holds only until a new property is appended.
const Material::Property* Material::Find(std::string_view name) const {
    for (const Property& property : m_Properties) {
        if (property.name == name) {
            return &property;
        }
    }
    return nullptr;
}

// Overwriting in place keeps names unique. The version rises even if the value is the same.
void Material::Set(std::string_view name, const std::array<float, 4>& value) {
    ++m_Version;
    for (Property& property : m_Properties) {
        if (property.name == name) {
            property.value = value;
            return;
        }
    }
    m_Properties.push_back({std::string(name), value});
}

Ptr<Material> AssetLoader<Material>::Placeholder() {
    Ptr<Material> material = New<Material>("Flat");
    material->SetColor("_Color", Color::Hex(0xFF00FF));
    return material;
}

} // namespace zen
