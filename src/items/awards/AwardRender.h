#pragma once

#include "ui/list/ARender.h"

namespace zen {

class AwardVO;
class Image;
class Label;

/// The common row of one award: its quality colour, icon, name, count and type. A touch opens its details, or what an
/// item may hold. It takes an AwardInfo, an AwardVO or a list of AwardVO (the first), and removes itself for anything
/// else.
class AwardRender : public ARender {
public:
    static void Describe(Type<AwardRender>& type);

    const Ptr<AwardVO>& Award() const { return m_AwardVO; }

protected:
    void OnSetData() override;
    void OnClickRender(const Vec3& pClickPosition) override;

private:
    List<Color> m_RankColors;
    bool m_NameWithNum = false;
    bool m_ShortFormated = false;
    bool m_ShowDetailView = false;
    Ref<Image> RankImage;
    Ref<Image> IconImage;
    Ref<Label> NameText;
    Ref<Label> NumText;
    Ref<Label> m_TypeText;
    Ptr<AwardVO> m_AwardVO;
};

/// A plain row of an AwardInfo: icon, name and count.
class SquareAwardRender : public ARender {
protected:
    void OnSetData() override;
};

} // namespace zen
