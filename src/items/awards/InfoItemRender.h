#pragma once

#include "items/bag/QualityFrame.h"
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
    List<Color> RankColor = RarityBackgrounds();
};

} // namespace zen
