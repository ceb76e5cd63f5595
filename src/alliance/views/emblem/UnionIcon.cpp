/*
 * Keeps the emblem to show and redraws it on the next update after a change. Records, ready-made
 * emblems and looked-up ids all end in m_UnionIconVO with m_Invalidate set. m_Given ties a pending
 * lookup to the emblem that was current when it was asked.
 */
#include "alliance/views/emblem/UnionIcon.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "social/model/SimpleInfoManager.h"

namespace zen {

void UnionIcon::Describe(Type<UnionIcon>& type) {
    type.Field("m_Img_1", &UnionIcon::m_Img_1)
        .Field("m_Img_2", &UnionIcon::m_Img_2)
        .Field("m_Img_3", &UnionIcon::m_Img_3);
    // A template may leave the layers unset; OnCreate then looks for them by child name, and
    // drawing skips those it can't find.
    type.Optional({"m_Img_1", "m_Img_2", "m_Img_3"});
}

void UnionIcon::OnCreate() {
    const auto find = [this](const char* name) {
        const Ref<Node> node = GetNode()->Find(name);
        return node ? node->GetComponent<Image>() : Ref<Image>();
    };
    if (!m_Img_1) m_Img_1 = find("img_1");
    if (!m_Img_2) m_Img_2 = find("img_2");
    if (!m_Img_3) m_Img_3 = find("img_3");
}

void UnionIcon::SetUnionIconInfo(const Ptr<zen::UnionIconInfo>& info) {
    ++m_Given;
    m_UnionIconInfo = info;
    m_UnionIconVO.emplace(info);
    m_Invalidate = true;
}

// Leaves m_UnionIconInfo alone, so UnionIconInfo() still returns the record from the last
// SetUnionIconInfo.
void UnionIcon::SetuIconVO(const UnionIconVO& vo) {
    ++m_Given;
    m_UnionIconVO = vo;
    m_Invalidate = true;
}

void UnionIcon::SetData(int nUnionID) {
    if (nUnionID < 1) return SetUnionIconInfo(nullptr);
    // If a row asks for alliance 7 as number 1 and is then given alliance 9 as number 2, the
    // answer for 7 no longer matches m_Given and is dropped.
    const int asked = ++m_Given;
    SimpleInfoManager::GetInstance()->LoadUnionSimpleInfo(nUnionID,
                                                          {this, [this, asked](const Ptr<UnionSimpleInfo>& info) {
                                                               if (asked == m_Given) OnGetUnionSimpleInfo(info);
                                                           }});
}

void UnionIcon::SetData(const ArmyShowInfo& army) {
    // Only a fleet with no alliance and an ani_param of at least 1 gets the default slogan emblem
    // below; other fleets go by their alliance id.
    if (army.union_id != 0 || army.ani_param < 1) return SetData(army.union_id);
    SetuIconVO(UnionIconVO(UnionIconVO::kDefaultSlogan));
}

void UnionIcon::OnGetUnionSimpleInfo(const Ptr<UnionSimpleInfo>& info) {
    if (m_Destroyed) return;
    // A missing summary, or one without a positive id, falls back to the default emblem.
    SetUnionIconInfo(info && info->union_id > 0 ? info->union_icon_info : nullptr);
}

void UnionIcon::OnUpdate() {
    if (!m_Invalidate) return;
    m_Invalidate = false;
    RefreshUnionIcon();
}

void UnionIcon::RefreshUnionIcon() {
    // Cleared here too, so a direct call isn't followed by a second drawing in the next update.
    m_Invalidate = false;
    if (!m_UnionIconVO) return;
    const UnionIconVO& vo = *m_UnionIconVO;
    if (m_Img_3) m_Img_3->SetColor(vo.img_3_color());
    if (m_Img_1) m_Img_1->SetColor(vo.img_1_color());
    // Without a secondary picture the layer is made transparent, so it doesn't cover the base with
    // a plain block.
    if (m_Img_2) m_Img_2->SetColor(vo.info->icon_2 != 0 ? vo.img_2_color() : Color::Clear());
    if (m_Img_2) m_Img_2->SetPicture(vo.img_2_Sprite());
    if (m_Img_1) m_Img_1->SetPicture(vo.img_1_Sprite());
}

void UnionIcon::OnDestroy() { m_Destroyed = true; }

} // namespace zen
