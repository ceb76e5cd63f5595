#pragma once

#include "engine/math/Color.h"

namespace zen {

class Picture;

/// An alliance emblem: three stacked pictures, each with its own colour. It reads the record it was given and does not
/// copy it, so a change made through `info` shows for everyone who holds that record.
class UnionIconVO {
public:
    /// The slogan of the default emblem, and the pictures that stand in for missing ones.
    static constexpr int kDefaultSlogan = 10000;
    static constexpr int kFallbackSlogan = 2;
    static constexpr int kDefaultSecondary = 2002;
    static constexpr int kWhite = 0xFFFFFF;
    /// Secondary pictures are numbered above this; slogans at or below it.
    static constexpr int kSecondaryBase = 2000;

    /// Without a record, a new one holding the default emblem.
    explicit UnionIconVO(Ptr<UnionIconInfo> info = {});
    /// A white emblem with that slogan (the default one below 1).
    explicit UnionIconVO(int nIconID);

    static Ptr<UnionIconInfo> DefaultInfo();
    /// An emblem of random colours and pictures, as a new alliance starts with.
    static Ptr<UnionIconInfo> RandomInfo();
    /// A colour field as opaque RGB; a value outside 0 .. 0xFFFFFF gives opaque black.
    static Color ToColor(int32_t value);
    static std::string SloganPath(int number) { return fmt::format("icon/alliance/slogan/{}", number); }
    static std::string SecondaryPath(int number) { return fmt::format("icon/alliance/secondary/{}", number); }

    Color img_1_color() const { return ToColor(info->color_1); }
    Color img_2_color() const { return ToColor(info->color_2); }
    Color img_3_color() const { return ToColor(info->color_3); }
    /// The slogan picture, or slogan 2; empty only when that is missing too.
    Ptr<Picture> img_1_Sprite() const;
    /// The secondary picture, or secondary 2002.
    Ptr<Picture> img_2_Sprite() const;

    Ptr<UnionIconInfo> info;
};

} // namespace zen
