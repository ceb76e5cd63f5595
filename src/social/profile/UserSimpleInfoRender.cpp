/*
 * Draws one player's row in stages. OnSetData accepts a user id, which starts a lookup of the
 * player and then of the alliance, or a ready summary, which is shown without looking up the
 * alliance. The callbacks only store what came and set m_bInvalidate; RefreshView draws from
 * whatever is held at that time.
 */
#include "social/profile/UserSimpleInfoRender.h"

#include "core/LM.h"
#include "core/TResources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "social/PlayerIconConfProxy.h"
#include "social/model/SimpleInfoManager.h"

namespace zen {

void UserSimpleInfoRender::Describe(Type<UserSimpleInfoRender>& type) {
    type.Field("m_UserIconImage", &UserSimpleInfoRender::m_UserIconImage)
        .Field("m_NameText", &UserSimpleInfoRender::m_NameText);
}

void UserSimpleInfoRender::OnCreate() {
    if (!m_NameText) {
        if (const Ref<Node> name = GetNode()->Find("Text_Name")) m_NameText = name->GetComponent<Label>();
    }
}

void UserSimpleInfoRender::OnSetData() {
    // Both are cleared first, so new data is not drawn beside the previous player's alliance while
    // lookups are running.
    m_UserSimpleInfo = nullptr;
    m_UnionSimpleInfo = nullptr;
    if (m_pData.Is<int>()) {
        SimpleInfoManager::GetInstance()->LoadUserSimpleInfo(m_pData.As<int>(), {this, &UserSimpleInfoRender::OnUser});
        return;
    }
    if (const Ptr<zen::UserSimpleInfo> player = m_pData.As<zen::UserSimpleInfo>()) {
        m_UserSimpleInfo = player;
        m_bInvalidate = true;
        return;
    }
    // Data that is neither an id nor a summary removes the whole row.
    GetNode()->Destroy();
}

void UserSimpleInfoRender::OnUser(const Ptr<zen::UserSimpleInfo>& player) {
    m_UserSimpleInfo = player;
    // Without a player there is no union_id to ask for, so the chain ends here.
    if (player) {
        SimpleInfoManager::GetInstance()->LoadUnionSimpleInfo(player->union_id, {this, &UserSimpleInfoRender::OnUnion});
    }
    m_bInvalidate = true;
}

void UserSimpleInfoRender::OnUnion(const Ptr<zen::UnionSimpleInfo>& alliance) {
    m_UnionSimpleInfo = alliance;
    m_bInvalidate = true;
}

void UserSimpleInfoRender::RefreshView() {
    if (!m_UserSimpleInfo) return;
    TResources::LoadSprite(m_UserIconImage,
                           PlayerIconConfProxy::GetInstance()->GetPlayerIcon(m_UserSimpleInfo->user_pic), "png");
    if (m_NameText) {
        // The alliance is asked for after the player, so the name may be drawn first with an empty
        // tag and again with the real one.
        const std::string tag = m_UnionSimpleInfo ? m_UnionSimpleInfo->union_nick : std::string();
        m_NameText->SetText(LM::GetNameFormat(tag, m_UserSimpleInfo->name));
    }
}

} // namespace zen
