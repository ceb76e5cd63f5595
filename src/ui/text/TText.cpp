/*
 * Extends Label with named colours, emoji and a typing effect. For emoji, SetText keeps the
 * original string, and EncodeEmoji gives the label a markup text in which each emoji is an empty
 * square, noted in m_SpriteInfoList. Once the text is laid out, UpdateSpritePos puts an EmojiImage
 * over each square; a new size or text schedules that again. The typing effect works on the
 * label's encoded text, and a new text or key completes it first.
 */
#include "ui/text/TText.h"

#include "engine/ui/Image.h"
#include "ui/text/EmojiImage.h"

namespace zen {
namespace {

// Characters below this stay in the text and are drawn by the font, even those that are symbols.
constexpr char32_t kFirstEmoji = 0x10000;
constexpr float kSpriteDelay = 0.015f;
constexpr float kTypingSeconds = 0.6f;
constexpr float kCursorFadeSeconds = 0.25f;

constexpr const char* kUppercase = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr const char* kNumerals = "0123456789";

/// In the order of their numbers, from WHITE on.
constexpr std::string_view kColorNames[] = {"WHITE",  "ORANGE", "GREEN", "BLUE",     "PURPLE",      "GRAY",
                                            "YELLOW", "RED",    "BLACK", "BLUEGRAY", "LIGHTYELLOW", "LIGHTRED"};

} // namespace

// A name counts by its place in kColorNames, so "GREEN" is WHITE + 2. What matches no name is
// parsed as a number.
FontColor FieldParser<FontColor>::Parse(std::string_view text) {
    if (EqualsIgnoreCase(text, "OTHER")) return FontColor::OTHER;
    int number = static_cast<int>(FontColor::WHITE);
    for (const std::string_view name : kColorNames) {
        if (EqualsIgnoreCase(text, name)) return static_cast<FontColor>(number);
        ++number;
    }
    return static_cast<FontColor>(FieldParser<int>::Parse(text));
}

void TText::Describe(Type<TText>& type) {
    type.Field("m_FontColor", &TText::SetFontColor)
        .Field("m_EmojiEnabled", &TText::m_EmojiEnabled, &TText::SetEmojiEnabled)
        .Field("m_EnabledDOText", &TText::m_EnabledDOText)
        .Field("m_EnabledCursor", &TText::m_EnabledCursor)
        .Field("m_Delay", &TText::m_Delay)
        .Field("m_ScrambleMode", &TText::m_ScrambleMode)
        .Field("m_ScrambleChars", &TText::m_ScrambleChars)
        .Handler("DoText", static_cast<void (TText::*)()>(&TText::DoText));
}

// Gives callers the string they set, not the markup made from it. For a text that comes from a
// language key, the label's own text counts.
const std::string& TText::Text() const { return m_EmojiEnabled && Key().empty() ? m_OriginString : Label::Text(); }

void TText::SetText(std::string_view text) {
    std::string given(text); // It may be a view of what is replaced below.
    m_pTweener.Complete();
    if (!m_EmojiEnabled) return Label::SetText(given);
    // The key has to be checked too: after SetLangID, m_OriginString still holds the earlier
    // string, though the label shows another.
    if (given == m_OriginString && Key().empty()) return;

    // Must come before EncodeEmoji, which appends to m_SpriteInfoList; leftovers would shift every
    // later emoji to the wrong square.
    RemoveAllSpites();
    m_OriginString = std::move(given);
    SetMarkup(true);
    Label::SetText(EncodeEmoji(m_OriginString));
    ScheduleSprites();
}

void TText::SetLangID(std::string_view key) {
    if (key.empty() || key == Key()) return;
    m_pTweener.Complete();
    if (m_EmojiEnabled) RemoveAllSpites();
    SetKey(key);
}

void TText::SetFontColor(FontColor color) {
    m_FontColor = color;
    // Calls the base class, because TText::SetColor would set m_FontColor back to OTHER.
    if (color != FontColor::OTHER) Label::SetColor(FontColorExtensionMethods::GetColor(color));
}

void TText::SetColor(const Color& color) {
    m_FontColor = FontColor::OTHER;
    Label::SetColor(color);
}

void TText::SetEmojiEnabled(bool enabled) {
    if (enabled == m_EmojiEnabled) return;
    // Read before the flag changes, since Text() depends on it. m_OriginString is cleared below so
    // that SetText does not take the same string for unchanged and return early.
    const std::string text = Text();
    RemoveAllSpites();
    m_OriginString.clear();
    m_EmojiEnabled = enabled;
    if (Key().empty()) SetText(text);
}

void TText::OnCreate() {
    if (!m_EmojiEnabled) return;
    // A copy of a live text comes with copies of its images.
    for (const Ref<EmojiImage>& image : GetNode()->GetComponentsInChildren<EmojiImage>()) image->GetNode()->Destroy();
    ScheduleSprites();
}

void TText::OnStart() {
    if (m_EnabledDOText) DoText();
}

// A new size can move the squares, so the images have to follow.
void TText::OnResized() { ScheduleSprites(); }

void TText::OnTextChanged() {
    Label::OnTextChanged();
    ScheduleSprites();
}

// Escaping comes first, so that a "<" in the given text is not read as a tag while the quads added
// here are. At font size 24, U+1F600 becomes <quad name=1f600 size=24>. The list gets its entries
// in the order of the quads, which UpdateSpritePos relies on.
std::string TText::EncodeEmoji(std::string_view text) {
    std::string encoded;
    for (const char32_t character : ToUtf32(EscapeMarkup(text))) {
        if (character < kFirstEmoji) {
            encoded += ToUtf8(std::u32string_view(&character, 1));
            continue;
        }
        const std::string key = fmt::format("{:x}", static_cast<uint32_t>(character));
        m_SpriteInfoList.Add({.Key = key, .VertextIndex = static_cast<int>(encoded.size()), .Size = Vec2(FontSize())});
        encoded += fmt::format("<quad name={0} size={1}>", key, RoundToInt(FontSize()));
    }
    return encoded;
}

void TText::RemoveAllSpites() {
    for (const SpriteInfo& sprite : std::exchange(m_SpriteInfoList, {})) {
        // An emoji has no image until UpdateSpritePos has run for it.
        if (sprite.EmojiImage) sprite.EmojiImage->GetNode()->Destroy();
    }
}

// Several changes within the delay share one pending call.
void TText::ScheduleSprites() {
    if (!m_SpriteInfoList.Empty() && !IsCallPending(&TText::UpdateSpritePos))
        CallLater(kSpriteDelay, &TText::UpdateSpritePos);
}

void TText::UpdateSpritePos() {
    const auto placed = Arranged().Pictures();
    // The square at index i belongs to the emoji at index i.
    const List<Rect> squares = List<PlacedPicture>::From(placed).Map(&PlacedPicture::rect);
    for (int i = 0; i < m_SpriteInfoList.Count(); ++i) {
        SpriteInfo& sprite = m_SpriteInfoList[i];
        const bool isShown = squares.HasIndex(i); // An ellipsis may have taken its place.
        // An image whose square is gone is hidden, not destroyed, so it can return when the text
        // has room again.
        if (sprite.EmojiImage) sprite.EmojiImage->GetNode()->SetActive(isShown);
        if (!isShown) continue;

        sprite.Position = Vec3(squares[i].Min(), 0);
        sprite.Size = squares[i].Size();
        if (sprite.EmojiImage) {
            sprite.EmojiImage->Place(sprite.Position, sprite.Size);
        } else {
            sprite.EmojiImage = EmojiImage::Create(sprite.Key, GetNode(), sprite.Position, sprite.Size);
        }
    }
}

void TText::DoText(ScrambleMode mode, float delay) {
    m_ScrambleMode = mode;
    m_Delay = delay;
    DoText();
}

void TText::DoText() {
    // Finishes an earlier run first; Label::Text() would otherwise be read while only partly
    // typed.
    m_pTweener.Complete();
    const std::string text = Label::Text();
    if (text.empty()) return;

    Show("");
    // Made after the label has been emptied, so the caret is measured at the start of an empty
    // text.
    const Ref<Node> cursor = m_EnabledCursor ? MakeCursor() : nullptr;
    const Tween::Typing typing{ScrambleCharacters(), Style().markup};
    const auto type = [=, this](float progress) {
        Show(Tween::PartlyTyped(text, progress, typing));
        // The caret is taken at the end of what has been typed so far.
        if (cursor) cursor->SetLocalPosition(Vec3(Arranged().CaretAt(Label::Text().size()).Center(), 0));
    };
    m_pTweener = Tween::Progress(this, kTypingSeconds, type).SetEase(Ease::Linear).SetDelay(m_Delay);
    m_pTweener.OnComplete([cursor] {
        if (cursor) cursor->Destroy();
    });
}

// The set that stands in for characters not yet typed; an unlisted mode gives an empty one.
std::string TText::ScrambleCharacters() const {
    switch (m_ScrambleMode) {
    case ScrambleMode::All: return kUppercase + ToLower(kUppercase) + kNumerals;
    case ScrambleMode::Uppercase: return kUppercase;
    case ScrambleMode::Lowercase: return ToLower(kUppercase);
    case ScrambleMode::Numerals: return kNumerals;
    case ScrambleMode::Custom: return m_ScrambleChars;
    default: return {};
    }
}

// A caret 48 high is 4 wide; one 18 high would be 1.5 wide and is raised to 2.
Ref<Node> TText::MakeCursor() {
    const Rect caret = Arranged().CaretAt(0);
    const Ref<Node> cursor = Node::Create("Cursor", GetNode());
    cursor->SetLayer(GetNode()->Layer());
    cursor->SetPivot({0, 0.5f});
    // A thin caret: a block as wide as a digit would read as one.
    cursor->SetSize({std::max(2.0f, caret.height / 12), caret.height});
    cursor->SetLocalPosition(Vec3(caret.Center(), 0));

    const Ref<Image> block = cursor->AddComponent<Image>();
    block->SetColor(GetColor());
    block->SetHittable(false);
    // Blinks without end; the cursor goes when DoText's tween completes and destroys its node.
    Tween::Fade(block, 0, kCursorFadeSeconds).SetLoops(Tween::kForever, Tween::Loop::Yoyo);
    return cursor;
}

} // namespace zen
