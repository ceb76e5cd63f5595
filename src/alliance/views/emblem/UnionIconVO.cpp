/*
 * Turns an emblem record into colours and pictures to draw: the constructors make sure a record is
 * there, and the getters read it anew, replacing out-of-range colours and missing pictures.
 */
#include "alliance/views/emblem/UnionIconVO.h"

#include "core/TResources.h"
#include "engine/scene/Time.h"

namespace zen {

// A null record is replaced here because the getters dereference info without a check.
UnionIconVO::UnionIconVO(Ptr<UnionIconInfo> pInfo) : info(pInfo ? std::move(pInfo) : DefaultInfo()) {}

// DefaultInfo gives a new record, so setting its slogan touches no other emblem; 0 becomes 10000,
// 7 stays 7.
UnionIconVO::UnionIconVO(int nIconID) : info(DefaultInfo()) { info->icon_1 = nIconID < 1 ? kDefaultSlogan : nIconID; }

Ptr<UnionIconInfo> UnionIconVO::DefaultInfo() {
    return Share(UnionIconInfo{.color_1 = kWhite,
                               .color_2 = kWhite,
                               .color_3 = kWhite,
                               .icon_1 = kDefaultSlogan,
                               .icon_2 = kDefaultSecondary});
}

Ptr<UnionIconInfo> UnionIconVO::RandomInfo() {
    const auto info = New<UnionIconInfo>();
    info->color_1 = Random::Range(0, kWhite);
    info->color_2 = Random::Range(0, kWhite);
    info->color_3 = Random::Range(0, kWhite);
    info->icon_1 = Random::Range(1, 23);
    info->icon_2 = Random::Range(2001, 2023);
    return info;
}

// The negative check comes before the cast, which would turn -1 into 0xFFFFFFFF.
Color UnionIconVO::ToColor(int32_t value) {
    if (value < 0 || value > kWhite) return Color::Black();
    return Color::Hex(static_cast<uint32_t>(value));
}

Ptr<Picture> UnionIconVO::img_1_Sprite() const {
    if (auto picture = TResources::LoadSprite(SloganPath(info->icon_1), "png")) return picture;
    return TResources::LoadSprite(SloganPath(kFallbackSlogan), "png");
}

Ptr<Picture> UnionIconVO::img_2_Sprite() const {
    if (auto picture = TResources::LoadSprite(SecondaryPath(info->icon_2), "png")) return picture;
    return TResources::LoadSprite(SecondaryPath(kDefaultSecondary), "png");
}

} // namespace zen
