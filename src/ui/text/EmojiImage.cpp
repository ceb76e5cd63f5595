/*
 * Shows one emoji as an image placed by its owner. Create stores the key and sets up the node; the
 * sprite is looked up in the default sprite asset when the component starts.
 */
#include "ui/text/EmojiImage.h"

#include "ui/text/UI_SpriteAsset.h"

#include <charconv>

namespace zen {
namespace {

constexpr char32_t kUnknownEmoji = 0x2757;
constexpr int kHexadecimal = 16;

} // namespace

Ref<EmojiImage> EmojiImage::Create(const std::string& key, const Ref<Node>& parent, const Vec3& position, Vec2 size) {
    const Ref<Node> node = Node::Create("Emoji_" + key, parent);
    node->SetLayer(parent->Layer());
    // Puts the node's origin in its lower left corner, which is what Place is given.
    node->SetPivot({0, 0});
    const Ref<EmojiImage> image = node->AddComponent<EmojiImage>();
    image->m_Name = key;
    image->SetIcon(true);
    image->SetHittable(false);
    image->Place(position, size);
    return image;
}

void EmojiImage::Place(const Vec3& position, Vec2 size) {
    GetNode()->SetSize(size);
    GetNode()->SetLocalPosition(position);
}

void EmojiImage::LoadSprite(std::string_view key) {
    uint32_t unicode = kUnknownEmoji;
    // A key that is not hexadecimal leaves the preset value, the unknown emoji; "1f600" gives
    // 0x1F600.
    std::from_chars(key.data(), key.data() + key.size(), unicode, kHexadecimal);
    UI_SpriteAsset& atlas = UI_SpriteAsset::defaultSpriteAsset();
    Ptr<UI_Sprite> entry = atlas.GetSpriteIndexFromUnicode(unicode);
    if (!entry) entry = atlas.GetSpriteIndexFromUnicode(kUnknownEmoji);
    // If even the fallback is not in the atlas, the picture is empty.
    SetPicture(entry ? entry->sprite : nullptr);
}

} // namespace zen
