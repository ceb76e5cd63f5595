#pragma once

#include "base/Delegate.h"
#include "engine/scene/ComponentType.h"
#include "engine/text/TextMesh.h"

namespace zen {

/// What a `Label` and a `WorldText` have in common: a text, given as it stands or by key, and its style.
/// docs/text.md lists the template fields.
class TextHolder {
public:
    using Translator = Delegate<std::string(std::string_view key)>;

    /// Says how keys become texts. Until then a key is shown as it is.
    static void SetTranslator(const Translator& translator);

    virtual const std::string& Text() const { return m_Layout.Text(); }
    /// Also forgets the key.
    virtual void SetText(std::string_view text);

    const std::string& Key() const { return m_Key; }
    /// Shows the key's translation. An empty key leaves the text as it is.
    void SetKey(std::string_view key);

    const TextStyle& Style() const { return m_Layout.Style(); }
    void SetStyle(const TextStyle& style);
    float FontSize() const { return Style().size; }
    void SetFontSize(float size) { ChangeStyle(&TextStyle::size, size); }
    void SetAlign(TextAlign align) { ChangeStyle(&TextStyle::align, align); }
    void SetBold(bool bold) { ChangeStyle(&TextStyle::bold, bold); }
    void SetWrap(bool wrap) { ChangeStyle(&TextStyle::wrap, wrap); }
    /// Turn it off for whatever players write.
    void SetMarkup(bool markup) { ChangeStyle(&TextStyle::markup, markup); }
    void SetOutline(float width, const Color& color);

    /// The size that the text would like, when wrapped to `width`.
    Vec2 Measure(float width = TextLayout::kUnbounded) const { return m_Layout.Measure(width); }

protected:
    ~TextHolder() = default;

    template <class T>
    static void DescribeText(Type<T>& type);

    /// The text, its style or its outline is different now.
    virtual void OnTextChanged() = 0;

    /// Changes what is laid out, and nothing else.
    void Show(std::string_view text);
    const TextLayout& ArrangedIn(const Rect& box);
    /// The quads of the latest arrangement; they are made anew only if something has changed, the scale being taken
    /// as the same while the mesh `Holds` it.
    const TextMesh& MeshFor(const Color& color, float pixelsPerUnit, const std::optional<Rect>& window = {});

private:
    template <class V>
    void ChangeStyle(V TextStyle::*member, V value) {
        TextStyle style = Style();
        style.*member = value;
        SetStyle(style);
    }

    TextLayout m_Layout;
    std::string m_Key;
    float m_Outline = 0;
    Color m_OutlineColor = Color::Black();
    TextMesh m_Mesh;
    std::optional<TextLook> m_MeshLook; ///< Empty while the mesh is stale.
    uint32_t m_MeshRetirements = 0;     ///< The picture atlas's count when the mesh was built.
    uint64_t m_MeshJobsEnded = 0;       ///< The picture rasteriser's count when the mesh was built.
};

template <class T>
void TextHolder::DescribeText(Type<T>& type) {
    const auto styleField = [&type]<class V>(const char* name, V TextStyle::*member) {
        type.Field(
            name, [member](T& self) { return self.Style().*member; },
            [member](T& self, V value) { self.ChangeStyle(member, value); });
    };
    styleField("font", &TextStyle::typeface);
    styleField("align", &TextStyle::align);
    styleField("size", &TextStyle::size);
    styleField("minSize", &TextStyle::minSize);
    styleField("lineSpacing", &TextStyle::lineSpacing);
    styleField("letterSpacing", &TextStyle::letterSpacing);
    styleField("bold", &TextStyle::bold);
    styleField("italic", &TextStyle::italic);
    styleField("wrap", &TextStyle::wrap);
    styleField("ellipsis", &TextStyle::ellipsis);
    styleField("markup", &TextStyle::markup);
    type.Field("outline", &TextHolder::m_Outline)
        .Field("outlineColor", &TextHolder::m_OutlineColor)
        .Field("text", &TextHolder::Text, [](T& self, const std::string& text) { self.SetText(text); })
        .Field("key", &TextHolder::Key, [](T& self, const std::string& key) { self.SetKey(key); });
}

} // namespace zen
