/*
 * Keeps a text, its outline and its key, and hands out a cached layout and a cached mesh of them.
 * Setters alter the state and tell the derived class through OnTextChanged; the work itself waits
 * until ArrangedIn and MeshFor are called. ArrangedIn has to come first, since MeshFor builds from
 * the latest arrangement and learns only from ArrangedIn that it has changed.
 */
#include "engine/text/TextHolder.h"

#include "engine/render/PictureAtlas.h"
#include "engine/render/PictureRasteriser.h"

namespace zen {
namespace {

TextHolder::Translator& InstalledTranslator() {
    static TextHolder::Translator translator;
    return translator;
}

} // namespace

void TextHolder::SetTranslator(const Translator& translator) { InstalledTranslator() = translator; }

void TextHolder::SetText(std::string_view text) {
    // Comes before the key is cleared, because `text` may be a view of that very key.
    Show(text);
    m_Key.clear();
}

void TextHolder::SetKey(std::string_view key) {
    m_Key = key;
    // Goes through Show, since SetText would clear the key just stored.
    if (!m_Key.empty()) Show(InstalledTranslator() ? InstalledTranslator()(m_Key) : m_Key);
}

void TextHolder::SetStyle(const TextStyle& style) {
    if (style == Style()) return;
    m_Layout.SetStyle(style);
    OnTextChanged();
}

void TextHolder::SetOutline(float width, const Color& color) {
    m_Outline = width;
    m_OutlineColor = color;
    OnTextChanged();
}

void TextHolder::Show(std::string_view text) {
    if (text == m_Layout.Text()) return;
    m_Layout.SetText(std::string(text));
    OnTextChanged();
}

const TextLayout& TextHolder::ArrangedIn(const Rect& box) {
    if (m_Layout.Arrange(box)) m_MeshLook.reset();
    return m_Layout;
}

const TextMesh& TextHolder::MeshFor(const Color& color, float pixelsPerUnit, const std::optional<Rect>& window) {
    TextLook look{color, m_Outline, m_OutlineColor, pixelsPerUnit, window};
    // Both counts are read before Build, so whatever is retired or finished during it still counts
    // as news at the next call.
    const uint32_t retirements = PictureAtlas::Shared().Retirements();
    // A scale at which every glyph is rasterised at the same size as before gives the same quads.
    if (m_MeshLook && m_Mesh.Holds(pixelsPerUnit)) look.pixelsPerUnit = m_MeshLook->pixelsPerUnit;
    const PictureRasteriser& rasteriser = PictureRasteriser::Shared();
    // A picture that stood in is replaced once the rasteriser may have made the one asked for.
    const bool replaces = m_Mesh.StandsIn() && (m_MeshJobsEnded != rasteriser.Ended() || rasteriser.IsAtOnce());
    if (m_MeshLook != look || (m_Mesh.HasPictures() && m_MeshRetirements != retirements) || replaces) {
        m_MeshJobsEnded = rasteriser.Ended();
        m_Mesh.Build(m_Layout, look);
        m_MeshLook = look;
        m_MeshRetirements = retirements;
    }
    return m_Mesh;
}

} // namespace zen
