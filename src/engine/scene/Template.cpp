/*
 * Turns template text into live nodes. Naming, instantiating and populating go through Compiled(),
 * which keeps the parsed blueprint, so later uses skip the parsing. Assembly then builds the nodes
 * from it.
 */
#include "engine/scene/Template.h"

#include "engine/scene/Assembly.h"
#include "engine/scene/Draft.h"

namespace zen {

Template::Template(std::string path, std::string text, Reader readInclude)
    : m_Path(std::move(path)), m_Text(std::move(text)), m_ReadInclude(std::move(readInclude)) {}

Ptr<Template> Template::Load(std::string_view path) {
    if (Ptr<Template> found = Resources::Load<Template>(path)) return found;
    Fail("there is no template \"{}\"", path);
}

const detail::Blueprint& Template::Compiled() const {
    // If reading or compiling throws, the blueprint stays unset and the next call tries again.
    if (!m_Blueprint) m_Blueprint = detail::Compile(*detail::ReadDraft(m_Path, m_Text, m_ReadInclude));
    return *m_Blueprint;
}

const std::string& Template::Name() const { return Compiled().nodes.First().name->Text(); }

Ref<Node> Template::Instantiate(const Ref<Node>& parent) const {
    const Ptr<Node> root = detail::Assembly::Build(Compiled());
    root->SetParent(parent, Keep::Local);
    return root;
}

Ref<Node> Template::Instantiate(const Vec3& position, const Quat& rotation, const Ref<Node>& parent) const {
    const Ptr<Node> root = detail::Assembly::Build(Compiled());
    root->SetLocalPosition(parent ? parent->ToLocal(position) : position);
    // Takes the parent's turn out: with the parent at 90° and 120° wanted about the same axis, 30°
    // remains.
    root->SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
    root->SetParent(parent, Keep::Local);
    return root;
}

void Template::Populate() const { detail::Assembly::Populate(Compiled()); }

} // namespace zen
