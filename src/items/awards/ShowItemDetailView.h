#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class AwardVO;
class Image;
class Label;

/// The details of one reward, opened beside the place that was touched.
class ShowItemDetailView : public BaseCanvas {
public:
    static void Describe(Type<ShowItemDetailView>& type);
    static constexpr char kTemplate[] = "ui/monster/ShowItemDetailView";

    static Ref<ShowItemDetailView> Creat(const Ptr<AwardVO>& award);
    /// A point on the screen; all zero is none, and the panel stays in the middle.
    Ref<ShowItemDetailView> SetClickPoint(float x, float y, float z);
    Ref<ShowItemDetailView> SetShowNum(bool show);

    void OnStart() override;

private:
    void Place();

    Ref<Image> m_BG;
    Ref<Node> m_Panel;
    Ref<Image> m_Icon;
    Ref<Label> m_Name;
    Ref<Label> m_Count;
    Ref<Label> m_Desc;
    Ptr<AwardVO> m_AwardVO;
    Vec3 m_ClickPoint{};
    bool m_ShowNum = false;
};

/// One reward in the middle of the screen, with its count and description.
class ShowItemView : public BaseCanvas {
public:
    static void Describe(Type<ShowItemView>& type);
    static constexpr char kTemplate[] = "ui/bossRankEvent/ShowItemView";

    static Ref<ShowItemView> Creat();
    /// Without a reward the view goes.
    void InitView(const Ptr<AwardVO>& award);

private:
    Ref<Image> Icon;
    Ref<Label> NameText;
    Ref<Label> ValueText;
    Ref<Label> DescText;
};

} // namespace zen
