#pragma once

#include "ui/list/ARender.h"

namespace zen {

class Image;
class Label;

/// A reward row with a background of its rarity and a line of its count or rarity.
class InfoItemRender : public ARender {
public:
    static void Describe(Type<InfoItemRender>& type);

protected:
    void OnSetData() override;

private:
    Ref<Image> icon;
    Ref<Image> rareBg;
    Ref<Label> nameLb;
    Ref<Label> desLb;
    List<Color> RankColor = {Color::FromBytes(131, 131, 131), Color::FromBytes(146, 212, 56),
                             Color::FromBytes(55, 139, 221), Color::FromBytes(217, 67, 221),
                             Color::FromBytes(219, 140, 39)};
};

} // namespace zen
