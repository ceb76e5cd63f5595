#pragma once

#include "engine/scene/Component.h"

namespace zen {

namespace detail {
struct Blueprint;
}

/// A stored tree of nodes and components; docs/templates.md has the format. The text is compiled on first use.
/// A faulty template throws one Error with file and line, and leaves nothing in the scene.
class Template {
public:
    /// Gives the text of an included template, or nothing.
    using Reader = Delegate<std::optional<std::string>(std::string_view path)>;

    /// Instances are named after the last part of `path`, unless the root has a name.
    Template(std::string path, std::string text, Reader readInclude = &Resources::ReadText);

    /// Throws if there is none.
    static Ptr<Template> Load(std::string_view path);

    const std::string& Path() const { return m_Path; }
    /// The name of its root.
    const std::string& Name() const;
    /// Throws if it is faulty.
    void Check() const { Compiled(); }

    /// A new tree named "<name>(Clone)", placed as the template says within the parent, or at the top of the scene.
    /// Its create and enable hooks have run when this returns; its start hooks have not.
    Ref<Node> Instantiate(const Ref<Node>& parent = {}) const;
    /// The same at a place in the world.
    Ref<Node> Instantiate(const Vec3& position, const Quat& rotation = {}, const Ref<Node>& parent = {}) const;
    /// For a <Scene>: its nodes become roots, under their own names.
    void Populate() const;

private:
    const detail::Blueprint& Compiled() const;

    std::string m_Path;
    std::string m_Text;
    Reader m_ReadInclude;
    mutable Ptr<detail::Blueprint> m_Blueprint;
};

template <>
struct AssetLoader<Template> {
    static constexpr std::string_view kExtensions[] = {".xml"};
    static Ptr<Template> Load(const AssetFile& file) { return New<Template>(file.path, file.text); }
};

inline Ref<Node> Instantiate(std::string_view path, const Ref<Node>& parent = {}) {
    return Template::Load(path)->Instantiate(parent);
}

/// Gives the T on the new root: `Instantiate<Alert>("ui/Alert")`.
template <class T>
Ref<T> Instantiate(std::string_view path, const Ref<Node>& parent = {}) {
    return Instantiate(path, parent)->GetComponent<T>();
}

} // namespace zen
