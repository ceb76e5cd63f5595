/*
 * Draws an emoji from the colour font the first time it is asked for, and keeps the result by code
 * point. A failed drawing is kept as well, as an empty pointer, so it is not tried again.
 */
#include "ui/text/UI_SpriteAsset.h"

#include "engine/scene/Stage.h"
#include "engine/text/Font.h"

namespace zen {
namespace {

constexpr float kFontPixels = 64;

Ptr<UI_Sprite> DrawEmoji(char32_t unicode) {
    Font* font = Font::Emoji();
    const auto glyph = font && font->IsColored() ? font->GlyphOf(unicode) : std::nullopt;
    const GlyphImage image = glyph ? font->Rasterize(*glyph, kFontPixels) : GlyphImage();
    if (image.pixels.empty()) return nullptr;

    const auto texture = New<Texture>(image.width, image.height);
    texture->Write(0, 0, image.width, image.height, image.pixels.data());
    texture->EnableMipmaps();
    // U+1F600 becomes "emoji/1f600".
    const std::string name = fmt::format("emoji/{:x}", static_cast<uint32_t>(unicode));
    return Share(UI_Sprite{unicode, Picture::FromTexture(name, texture)});
}

} // namespace

UI_SpriteAsset& UI_SpriteAsset::defaultSpriteAsset() { return Stage::Local<UI_SpriteAsset>(); }

Ptr<UI_Sprite> UI_SpriteAsset::GetSpriteIndexFromUnicode(char32_t unicode) {
    const auto [entry, isNew] = m_SpriteUnicodeLookup.try_emplace(unicode);
    // Drawing leaves the map alone, so the entry stays valid while it is filled.
    if (isNew) entry->second = DrawEmoji(unicode);
    return entry->second;
}

} // namespace zen
