#pragma once

#include "core/FontColor.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Label.h"

namespace zen {

class EmojiImage;

/// What the typewriter shows for the characters that it has not reached.
enum class ScrambleMode { None, All, Uppercase, Lowercase, Numerals, Custom };

/// One emoji of a text.
struct SpriteInfo {
    std::string Key;      ///< Its code point in hexadecimal.
    int VertextIndex = 0; ///< The byte at which its placeholder begins in the text as laid out.
    Vec3 Position{};      ///< Of its lower left corner; zero until it is laid out.
    Vec2 Size{};
    Ref<zen::EmojiImage> EmojiImage{};
};

/// The text of every view: a label with a palette colour, a typewriter and a mode for what players write.
class TText : public Label {
public:
    static void Describe(Type<TText>& type);

    const std::string& Text() const override;
    void SetText(std::string_view text) override;

    /// The key of the interface text shown; setting a text forgets it.
    const std::string& langID() const { return Key(); }
    void SetLangID(std::string_view key);
    void RefreshLang() { SetKey(std::string(Key())); }

    /// OTHER once a free colour has been set.
    FontColor fontColor() const { return m_FontColor; }
    void SetFontColor(FontColor color);
    void SetColor(const Color& color) override;

    /// With emoji on, a text is a player's: no tag in it counts, and each emoji becomes a child with an `EmojiImage`.
    void SetEmojiEnabled(bool enabled);
    const List<SpriteInfo>& Sprites() const { return m_SpriteInfoList; }
    /// Brings the emoji images in line with the layout now, rather than in a moment.
    void UpdateSpritePos();

    /// Types the present text out anew.
    void DoText();
    void DoText(ScrambleMode mode, float delay);
    float doTextDelay() const { return m_Delay; }
    void SetDoTextDelay(float seconds) { m_Delay = seconds; }
    bool IsTweenPlaying() const { return m_pTweener.IsActive(); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnResized() override;
    void OnTextChanged() override;

private:
    std::string EncodeEmoji(std::string_view text);
    void RemoveAllSpites();
    void ScheduleSprites();
    std::string ScrambleCharacters() const;
    Ref<Node> MakeCursor();

    FontColor m_FontColor = FontColor::BLACK;

    bool m_EmojiEnabled = false;
    std::string m_OriginString; ///< With emoji on, the text as it was given.
    List<SpriteInfo> m_SpriteInfoList;

    bool m_EnabledDOText = false;
    bool m_EnabledCursor = true;
    float m_Delay = 0;
    ScrambleMode m_ScrambleMode = ScrambleMode::None;
    std::string m_ScrambleChars;
    Tween m_pTweener;
};

/// By name ("GREEN") or by number.
template <>
struct FieldParser<FontColor> {
    static FontColor Parse(std::string_view text);
};

} // namespace zen
