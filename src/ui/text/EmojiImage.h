#pragma once

#include "engine/ui/Image.h"

namespace zen {

/// One emoji, laid over the square that a text keeps free for it.
class EmojiImage : public Image {
public:
    /// `key` is the code point in hexadecimal; `position` is the lower left corner in the parent.
    static Ref<EmojiImage> Create(const std::string& key, const Ref<Node>& parent, const Vec3& position, Vec2 size);

    void Place(const Vec3& position, Vec2 size);
    /// An emoji that the font lacks is shown as an exclamation mark.
    void LoadSprite(std::string_view key);

    void OnStart() override { LoadSprite(m_Name); }

private:
    std::string m_Name;
};

} // namespace zen
