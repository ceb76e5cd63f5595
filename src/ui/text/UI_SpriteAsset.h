#pragma once

#include "engine/render/Picture.h"

#include <unordered_map>

namespace zen {

struct UI_Sprite {
    char32_t unicode = 0;
    Ptr<Picture> sprite;
};

/// The emoji as pictures, each taken from the installed colour font when it is first asked for.
class UI_SpriteAsset {
public:
    static UI_SpriteAsset& defaultSpriteAsset();

    /// Empty if the font has no such emoji, or is not installed.
    Ptr<UI_Sprite> GetSpriteIndexFromUnicode(char32_t unicode);

private:
    std::unordered_map<char32_t, Ptr<UI_Sprite>> m_SpriteUnicodeLookup;
};

} // namespace zen
