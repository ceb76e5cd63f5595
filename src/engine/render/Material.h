#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Picture.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zen {

class Shader;

enum class Blend : uint8_t { Opaque, Alpha, Additive };

/// Whether meshes that were drawn earlier and stand nearer hide what is painted.
enum class Occlusion : uint8_t { ByMeshes, None };

/// How a surface looks: a shader, a way of blending and named properties. docs/rendering.md lists the shaders and what
/// each reads; a property that the shader does not know is kept and has no effect.
class Material : public Object {
public:
    struct Property {
        std::string name;
        std::array<float, 4> value{};
    };

    /// `shader` names a built-in one: "Flat", "Additive", "Lit", "Glow", "Planet", "Star" or "Sky". Another throws.
    explicit Material(std::string_view shader = "Flat");
    explicit Material(Ptr<Shader> shader);

    /// Reads a material's XML. Throws if it is damaged.
    static Ptr<Material> Decode(std::string name, std::string_view xml);
    /// The copy has the same name.
    Ptr<Material> Copy() const;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    float GetFloat(std::string_view name, float fallback = 0) const;
    void SetFloat(std::string_view name, float value);
    Color GetColor(std::string_view name, const Color& fallback = {1, 1, 1, 1}) const;
    void SetColor(std::string_view name, const Color& value);
    Vec4 GetVector(std::string_view name, const Vec4& fallback = {}) const;
    void SetVector(std::string_view name, const Vec4& value);

    /// The picture that shaders know as "_MainTex", and how it is shifted and repeated.
    const Ptr<Picture>& MainPicture() const { return m_Picture; }
    void SetMainPicture(Ptr<Picture> picture);
    Vec2 PictureOffset() const { return m_PictureOffset; }
    void SetPictureOffset(Vec2 offset);
    Vec2 PictureTiling() const { return m_PictureTiling; }
    void SetPictureTiling(Vec2 tiling);

    Blend Blending() const { return m_Blend; }
    void SetBlending(Blend blend);
    Occlusion Occluded() const { return m_Occlusion; }
    void SetOccluded(Occlusion occlusion) { m_Occlusion = occlusion; }
    /// Among equal sorting orders, a lower queue is drawn first.
    int Queue() const { return m_Queue; }
    void SetQueue(int queue) { m_Queue = queue; }

    /// Grows with every change, so that whoever caches geometry can tell when to rebuild it.
    uint32_t Version() const { return m_Version; }
    const Ptr<Shader>& GetShader() const { return m_Shader; }
    const std::vector<Property>& Properties() const { return m_Properties; }

    static constexpr int kDefaultQueue = 3000;

private:
    const Property* Find(std::string_view name) const;
    void Set(std::string_view name, const std::array<float, 4>& value);

    std::string m_Name;
    Ptr<Shader> m_Shader;
    std::vector<Property> m_Properties;
    Ptr<Picture> m_Picture;
    Vec2 m_PictureOffset;
    Vec2 m_PictureTiling{1, 1};
    Blend m_Blend = Blend::Alpha;
    Occlusion m_Occlusion = Occlusion::ByMeshes;
    int m_Queue = kDefaultQueue;
    uint32_t m_Version = 0;
};

template <>
struct AssetLoader<Material> {
    static constexpr std::string_view kExtensions[] = {".material"};
    static Ptr<Material> Load(const AssetFile& file) {
        return Material::Decode(file.path.substr(file.path.rfind('/') + 1), file.text);
    }
    /// Plain magenta.
    static Ptr<Material> Placeholder();
};

} // namespace zen
