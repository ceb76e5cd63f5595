// Holds the packed content against the game's code: every template must compile with the registered components and
// set the links that they need, every other asset must load, and every text key that a template or the code names must
// exist.

#include "app/Features.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/anim/ClipSet.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/PackedContent.h"
#include "engine/audio/SoundClip.h"
#include "engine/model/ModelComposer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Blueprint.h"

#include <pugixml.hpp>

#include <set>

using namespace zen;
namespace fs = std::filesystem;

namespace {

/// The fields whose value is the key of an interface text.
const std::set<std::string> kKeyFields = {"key", "langID", "m_LangID"};

using Keys = std::set<std::string>;

Keys KeysOf(std::string_view languageFile) {
    pugi::xml_document document;
    document.load_string(Resources::ReadText(languageFile).value().c_str());
    Keys keys;
    for (const pugi::xml_node text : document.child("lang_Tab")) keys.insert(text.child_value("id"));
    return keys;
}

bool IsTemplate(const std::string& xml) {
    pugi::xml_document document;
    document.load_buffer(xml.data(), xml.size());
    const std::string_view root = document.document_element().name();
    return root == "Node" || root == "Scene" || root == "Include" || Contains(root, ".");
}

class AssetCheck {
public:
    explicit AssetCheck(const Keys& keys) : m_Keys(keys) {}

    void Visit(const std::string& file) {
        const std::string path = file.substr(0, file.rfind('.'));
        // A damaged asset logs its own error.
        if (file.ends_with(".model")) Resources::Load<Mesh>(path);
        if (file.ends_with(".material")) Resources::Load<Material>(path);
        if (file.ends_with(".effect")) Resources::Load<ParticleEffect>(path);
        if (file.ends_with(".sound")) Resources::Load<SoundClip>(path);
        if (file.ends_with(".clips")) Resources::Load<ClipSet>(path);
        if (file.ends_with(".xml")) VisitXml(path);
    }

    /// A piece of other templates may lean on them for its links and handlers; it is checked as part of them.
    void Finish() const {
        for (const auto& [path, fault] : m_Faults) {
            if (!m_Pieces.contains(path)) Log::Error("{}", fault);
        }
    }

private:
    void VisitXml(const std::string& path) {
        const std::string xml = Resources::ReadText(path).value();
        if (!IsTemplate(xml)) return;
        if (Contains(xml, "<Param ")) m_Pieces.insert(AssetPath::Fold(path));
        try {
            const Ptr<detail::Draft> draft = detail::ReadDraft(path, xml, {this, &AssetCheck::ReadInclude});
            CheckKeys(*draft);
            detail::Compile(*draft);
            // A part that comes from an include names the template that left it unset.
            for (const std::string& unset : detail::UnsetLinks(*draft)) {
                const bool isOwn = unset.starts_with(path + ":");
                m_Faults.emplace(AssetPath::Fold(path), isOwn ? unset : fmt::format("{} (in {})", unset, path));
            }
        } catch (const std::exception& error) {
            m_Faults.emplace(AssetPath::Fold(path), error.what());
        }
    }

    std::optional<std::string> ReadInclude(std::string_view path) {
        m_Pieces.insert(AssetPath::Fold(path));
        return Resources::ReadText(path);
    }

    void CheckKeys(const detail::Draft& node) const {
        for (const detail::DraftComponent& component : node.components) {
            for (const detail::Written& field : component.fields) {
                if (kKeyFields.contains(field.name) && !field.text.empty() && !m_Keys.contains(field.text)) {
                    Log::Error("{}:{}: there is no text \"{}\"", field.file, field.line, field.text);
                }
            }
        }
        for (const Ptr<detail::Draft>& child : node.children) CheckKeys(*child);
    }

    const Keys& m_Keys;
    std::set<std::string> m_Pieces;
    std::multimap<std::string, std::string> m_Faults;
};

void CheckAssets(const Keys& keys) {
    AssetCheck check(keys);
    for (const std::string& file : Resources::BuiltIn().Files().Entries()) {
        if (!file.starts_with("lang/")) check.Visit(file);
    }
    for (const std::string& bundle : PackedContent::BundleNames()) {
        if (bundle.starts_with("xmls/") || AssetPath::BundleOf(bundle + "/").empty()) continue;
        for (const std::string& file : PackedContent::Open(bundle)->Files().Entries()) check.Visit(bundle + "/" + file);
    }
    check.Finish();
}

/// The string literal of the form "group@name" round the '@' at that position, or nothing.
std::string_view KeyAround(std::string_view code, size_t at) {
    constexpr std::string_view kKeyCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
    const size_t open = code.substr(0, at).find_last_not_of(kKeyCharacters);
    const size_t close = code.find_first_not_of(kKeyCharacters, at + 1);
    const bool isLiteral = open != code.npos && close != code.npos && code[open] == '"' && code[close] == '"';
    return isLiteral && open + 1 < at && at + 1 < close ? code.substr(open + 1, close - open - 1) : "";
}

/// Code may add a number to a key, so it is enough that some key begins with the literal.
void CheckCode(const fs::path& file, const Keys& keys) {
    const std::string code = ReadFile(file).value();
    for (size_t at = code.find('@'); at != code.npos; at = code.find('@', at + 1)) {
        const std::string key(KeyAround(code, at));
        const auto next = keys.lower_bound(key);
        if (key.empty() || (next != keys.end() && next->starts_with(key))) continue;
        const bool isComment = Contains(std::string_view(code).substr(0, at).substr(code.rfind('\n', at) + 1), "//");
        if (!isComment) {
            const auto line = std::count(code.begin(), code.begin() + at, '\n') + 1;
            Log::Error("{}:{}: there is no text \"{}\"", file.string(), line, key);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    std::set<std::string> errors;
    Log::SetConsoleEnabled(false);
    const Log::Listener listener([&errors](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace(line);
    });
    Guard("content_check", [&] {
        if (argc != 2) Fail("usage: content_check SOURCE_FOLDER");
        Engine::RegisterComponents();
        RegisterFeatures();
        AssetLoader<Mesh>::detail = ModelDetail::CheckOnly;

        Keys keys = KeysOf("lang/en-US");
        CheckAssets(keys);
        keys.merge(KeysOf("xmls/bundle_lang/text/conf_en-US"));
        for (const fs::path& file : fs::recursive_directory_iterator(argv[1])) {
            if (file.extension() == ".cpp" || file.extension() == ".h") CheckCode(file, keys);
        }
    });
    for (const std::string& error : errors) fmt::print(stderr, "content: {}\n", error);
    return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
