/*
 * Shows one reward in two kinds of pop-up. ShowItemDetailView is built by Creat and adjusted by
 * chained setters, which must be called before OnStart because only that reads them. ShowItemView
 * has no such delay: InitView fills it at once.
 */
#include "items/awards/ShowItemDetailView.h"

#include "core/LM.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "items/awards/AwardVO.h"
#include "items/bag/QualityFrame.h"

namespace zen {
namespace {

constexpr float kRightQuarter = 0.75f;
constexpr float kBottomQuarter = 0.25f;

} // namespace

void ShowItemDetailView::Describe(Type<ShowItemDetailView>& type) {
    type.Field("m_BG", &ShowItemDetailView::m_BG)
        .Field("m_Panel", &ShowItemDetailView::m_Panel)
        .Field("m_Icon", &ShowItemDetailView::m_Icon)
        .Field("m_Name", &ShowItemDetailView::m_Name)
        .Field("m_Count", &ShowItemDetailView::m_Count)
        .Field("m_Desc", &ShowItemDetailView::m_Desc);
}

Ref<ShowItemDetailView> ShowItemDetailView::Creat(const Ptr<AwardVO>& award) {
    const auto view = Instantiate<ShowItemDetailView>(kTemplate);
    view->m_AwardVO = award;
    return view;
}

Ref<ShowItemDetailView> ShowItemDetailView::SetClickPoint(float x, float y, float z) {
    m_ClickPoint = {x, y, z};
    return this;
}

Ref<ShowItemDetailView> ShowItemDetailView::SetShowNum(bool show) {
    m_ShowNum = show;
    return this;
}

void ShowItemDetailView::OnStart() {
    BaseCanvas::OnStart();
    // Closes before any label is touched, since all of them are filled from the reward.
    if (!m_AwardVO) return Destroy();
    ShowInQualityFrame(m_Icon, m_AwardVO->Icon(), m_AwardVO->Quality());
    m_Name->SetText(m_AwardVO->Text());
    m_Desc->SetText(m_AwardVO->Desc());
    // The count stays blank unless SetShowNum(true) was called.
    m_Count->SetText(m_ShowNum ? LM::GetText("com@NumValue", LM::GetFormat(m_AwardVO->AwardInfo->param)) : "");
    Place();
}

void ShowItemDetailView::Place() {
    const bool hasPoint = m_ClickPoint != Vec3{};
    m_BG->SetColor(hasPoint ? Color::Clear() : Color::White());
    if (!hasPoint || !m_Panel) return;
    const Ref<Node> parent = m_Panel->Parent();
    const std::optional<Vec2> local = HitTest::ScreenToLocal(*parent, {m_ClickPoint.x, m_ClickPoint.y});
    // A point that cannot be mapped leaves the panel where the template put it.
    if (!local) return;
    const Rect area = parent->LocalRect();
    // The point as a share of the parent's area. With an area 800 wide that starts at -400, a
    // local x of 260 gives 660 / 800 = 0.825.
    const Vec2 share = (*local - area.Min()) / area.Size();
    // The pivot is the corner of the panel that lies on the point. A share of 0.825 is past 0.75,
    // so the panel opens to the left; in the bottom quarter it opens upward, elsewhere downward.
    m_Panel->SetPivot({share.x < kRightQuarter ? 0.0f : 1.0f, share.y < kBottomQuarter ? 0.0f : 1.0f});
    m_Panel->SetLocalPosition({local->x, local->y, m_Panel->LocalPosition().z});
}

void ShowItemView::Describe(Type<ShowItemView>& type) {
    type.Field("Icon", &ShowItemView::Icon)
        .Field("NameText", &ShowItemView::NameText)
        .Field("ValueText", &ShowItemView::ValueText)
        .Field("DescText", &ShowItemView::DescText);
}

Ref<ShowItemView> ShowItemView::Creat() { return Instantiate<ShowItemView>(kTemplate); }

void ShowItemView::InitView(const Ptr<AwardVO>& award) {
    if (!award) return Destroy();
    ShowInQualityFrame(Icon, award->Icon(), award->Quality());
    NameText->SetText(award->Text());
    ValueText->SetText(LM::GetText("com@NumValue", LM::GetFormat(award->AwardInfo->param)));
    DescText->SetText(award->Desc());
}

} // namespace zen
