/*
 * Holds the current purchase request, derives its kind from the fields that are filled in, and
 * counts the windows using it. SetData fixes the kind; the update methods then write into the same
 * record the caller handed over, without working the kind out again.
 */
#include "items/quickbuy/QuickBuySession.h"

#include "base/Log.h"

namespace zen {
namespace {

// The order decides when several fields are set: a record with both a job and a fleet counts as
// Progress. A training job is ShipBuild only if the building is given as well, otherwise plain
// Progress.
std::optional<QuickBuyType> KindOf(const QuickBuyData& data) {
    if (data.AdvancedBuildingVO() && data.ProgressInfo() && data.ProgressInfo()->type == ProgressType::TraningProgrss) {
        return QuickBuyType::ShipBuild;
    }
    if (data.ProgressInfo()) return QuickBuyType::Progress;
    if (data.ArmyInfo()) return QuickBuyType::Army;
    if (data.HeroVO()) return QuickBuyType::HeroExp;
    if (data.ItemInfo()) return QuickBuyType::Item;
    if (data.ResourceEnum() != ResourceEnum::None) return QuickBuyType::Resource;
    return std::nullopt;
}

} // namespace

void QuickBuySession::SetData(const Ptr<QuickBuyData>& data) {
    m_Data = data;
    const std::optional<zen::QuickBuyType> kind = data ? KindOf(*data) : std::nullopt;
    if (!kind) return Log::Error("QuickBuySession - QuickBuyData 数据错误!");
    m_QuickBuyType = *kind;
}

void QuickBuySession::UpdateProgress(const Ptr<zen::ProgressInfo>& job) {
    // ShipBuild is also built around a job, so it follows updates too.
    const bool follows = m_QuickBuyType == QuickBuyType::Progress || m_QuickBuyType == QuickBuyType::ShipBuild;
    if (follows && m_Data) m_Data->SetProgressInfo(job);
}

void QuickBuySession::UpdateArmy(const Ptr<zen::ArmyInfo>& fleet) {
    if (m_QuickBuyType == QuickBuyType::Army && m_Data) m_Data->SetArmyInfo(fleet);
}

void QuickBuySession::UpdateHero(const Ptr<zen::HeroVO>& hero) {
    if (m_QuickBuyType == QuickBuyType::HeroExp && m_Data) m_Data->SetHeroVO(hero);
}

void QuickBuySession::UpdatePreView(const Ref<Node>& view) {
    if (m_Data) m_Data->SetPreView(view);
}

Ptr<QuickBuySession> QuickBuySession::Join() {
    const Ptr<QuickBuySession> session = GetInstance();
    if (!session->IsInit()) session->Initialize();
    ++session->m_Users;
    return session;
}

void QuickBuySession::Leave() {
    const Ptr<QuickBuySession> session = Existing();
    // With two windows open, the first Leave brings the count from 2 to 1 and the second to 0,
    // which disposes.
    if (session && --session->m_Users <= 0) session->Dispose();
}

void QuickBuySession::OnInitialize() {
    Instance::OnInitialize();
    m_IsInit = true;
}

void QuickBuySession::OnDispose() {
    m_Data = nullptr;
    m_QuickBuyType = zen::QuickBuyType::Progress;
    m_Users = 0;
    Instance::OnDispose();
}

} // namespace zen
