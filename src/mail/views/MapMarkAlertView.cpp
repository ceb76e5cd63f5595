/*
 * Lets the player save a position as a bookmark or rename an existing one. Which of the two it
 * does is fixed by the initView overload called after create, and isChange carries that choice to
 * Refresh and to the save button. Refresh runs after a delay, when the opener has supplied the
 * data, and picks the title and the visible buttons. The window closes when the service reports a
 * bookmark added or changed, and refreshes when the capacity has grown. The legion buttons send
 * the same position to the legion service instead.
 */
#include "mail/views/MapMarkAlertView.h"

#include "alliance/model/UnionLegionService.h"
#include "alliance/model/UnionMemberService.h"
#include "core/CP.h"
#include "core/LM.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/scene/GalaxySession.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "login/LoginService.h"
#include "mail/model/MapMarkService.h"
#include "mail/model/MapMarkVO.h"
#include "mail/views/MapMarkView.h"
#include "platform/analytics/AnalyticsManager.h"
#include "protocol/ProtoExtensionMethods.h"
#include "ui/block/ButtonLoading.h"
#include "ui/view/Alert.h"
#include "ui/view/PartHelpers.h"

namespace zen {
namespace {

using view_parts::Show;

/// The player's legion, when the player founded it and it is on no mission.
Ptr<UnionGroupInfo> OwnIdleLegion() {
    const auto login = LoginService::GetInstance();
    if (!login->HasUnion()) return nullptr;
    const Ptr<UnionGroupInfo> legion = UnionLegionService::GetInstance()->UserUnionGroupInfo();
    // Besides a missing legion, one founded by somebody else or one with a mission id other than 0
    // gives null, so callers need a single null test.
    if (!legion || legion->create_user != login->UID() || legion->mission_inst_id != 0) return nullptr;
    return legion;
}

// Needs an alliance, no legion yet and a high enough rank: with kLegionFounderRank at 2, rank 3
// passes and rank 2 does not. Missing member data counts as not allowed.
bool MayFoundLegion() {
    if (!LoginService::GetInstance()->HasUnion() || UnionLegionService::GetInstance()->UserUnionGroupInfo())
        return false;
    const Ptr<DBUnionUser> me = UnionMemberService::GetInstance()->MyUnionUser();
    return me && me->user_level > MapMarkAlertView::kLegionFounderRank;
}

} // namespace

void MapMarkAlertView::Describe(Type<MapMarkAlertView>& type) {
    type.Field("m_CountText", &MapMarkAlertView::m_CountText)
        .Field("m_TitleInput", &MapMarkAlertView::m_TitleInput)
        .Field("SaveButton", &MapMarkAlertView::SaveButton)
        .Field("ShareButton", &MapMarkAlertView::ShareButton)
        .Field("ComfirEditButton", &MapMarkAlertView::ComfirEditButton)
        .Field("LegionShareButton", &MapMarkAlertView::LegionShareButton)
        .Field("LegionCreatButton", &MapMarkAlertView::LegionCreatButton)
        .Handler("OnSaveBtnClick", &MapMarkAlertView::OnSaveBtnClick)
        .Handler("OnBuyBtnClick", &MapMarkAlertView::OnBuyBtnClick)
        .Handler("OnLegionShareBtnClick", &MapMarkAlertView::OnLegionShareBtnClick)
        .Handler("OnLegionCreateBtnClick", &MapMarkAlertView::OnLegionCreateBtnClick);
}

Ref<MapMarkAlertView> MapMarkAlertView::create() {
    const Ref<MapMarkAlertView> view = Instantiate<MapMarkAlertView>(kTemplate);
    SendAnalyticsEvent("btn_system_bookmark");
    return view;
}

Ref<MapMarkAlertView> MapMarkAlertView::initView(const Ptr<Position>& pos, const std::string& strName) {
    Pos = pos;
    nameStr = strName;
    isChange = false;
    return {this};
}

// A null bookmark is accepted: the title then stays empty and saving sends nothing.
Ref<MapMarkAlertView> MapMarkAlertView::initView(const Ptr<MapMarkVO>& vo) {
    mmVO = vo;
    Pos = vo ? vo->pos : nullptr;
    isChange = true;
    return {this};
}

std::string MapMarkAlertView::DefaultTitle(const Position& pos, const std::string& strName) {
    // With s at 12 and the name "Terra" the title is "12 - Terra".
    return fmt::format("{} - {}", pos.s, strName);
}

void MapMarkAlertView::OnCreate() {
    BaseCanvas::OnCreate();
    const auto service = MapMarkService::Started();
    // Success events close the window, not the button press, so after a refusal it stays open with
    // the typed title.
    service->Listen(MapMarkService::ADD_MAPMARK_SUCCESS, {this, &MapMarkAlertView::Close});
    service->Listen(MapMarkService::CHANGE_MAPMARK_SUCCESS, {this, &MapMarkAlertView::Close});
    service->Listen(MapMarkService::ADD_MAPMARK_MAX_SUCCESS, {this, &MapMarkAlertView::Refresh});
}

void MapMarkAlertView::OnStart() {
    BaseCanvas::OnStart();
    // The delay leaves the opener time to call initView, whose values Refresh reads.
    Reschedule(REFRESH_VIEW_DELAY, &MapMarkAlertView::Refresh);
}

void MapMarkAlertView::Refresh() {
    m_CountText->SetText(MapMarkView::CountText());
    // A rename starts from the bookmark's current title, a new bookmark from the default one. A
    // missing position is replaced by a default Position, so the title can still be built.
    m_TitleInput->SetText(isChange ? (mmVO ? mmVO->title : std::string())
                                   : DefaultTitle(Pos ? *Pos : Position{}, nameStr));
    // Confirm and save exclude each other, so the one handler behind saving can go by isChange.
    Show(ComfirEditButton, isChange);
    Show(SaveButton, !isChange);
    // Hidden in both modes.
    Show(ShareButton, false);
    // The two legion buttons cannot show together: one needs an existing legion, the other needs
    // none.
    Show(LegionShareButton, !isChange && OwnIdleLegion());
    Show(LegionCreatButton, !isChange && MayFoundLegion());
}

// Serves both modes. The rename branch returns on its own, so what follows it concerns new
// bookmarks only.
void MapMarkAlertView::OnSaveBtnClick() {
    const auto service = MapMarkService::GetInstance();
    const std::string input = m_TitleInput->Text();
    if (isChange) {
        CP::Record("MapMarkAlertView/Panel/Panel/Panel/Button_1", "EditMapMark");
        if (!mmVO) return;
        // A rename that would change nothing, or would clear the title, is answered locally
        // without a request.
        if (input.empty() || input == mmVO->title) {
            Alert::Show(nullptr, LM::GetText("com@MapMarkTitleUnchanged"));
            return;
        }
        // The bookmark keeps its title until the server has taken the new one: a refusal may be tried again.
        MapMarkVO renamed = *mmVO;
        renamed.title = input;
        const uint32_t request = service->reqChangeMapMark(renamed);
        ButtonLoading::Show(request, ComfirEditButton);
        SendAnalyticsEvent("bookmark_edit", service->Count());
        return;
    }
    CP::Record("MapMarkAlertView/Panel/Panel/Panel/Button_3", "AddMapMark");
    // With a capacity of 50, a count of 49 may still save and 50 is refused before any request
    // goes out.
    if (service->Count() >= service->Capacity()) {
        Alert::Show(nullptr, LM::GetText("com@MapMarkReachToLimit"));
        return;
    }
    const auto vo = New<MapMarkVO>();
    vo->pos = Pos;
    vo->title = input;
    // Read before the request, so the analytics event reports the count without the new bookmark,
    // whatever addMapMark does to it.
    const int before = service->Count();
    const uint32_t request = service->addMapMark(*vo);
    ButtonLoading::Show(request, SaveButton);
    SendAnalyticsEvent("bookmark_save", before);
}

void MapMarkAlertView::OnBuyBtnClick() {
    MapMarkService::GetInstance()->reqBuyMapMarkMax(MapMarkService::kCapacityItem);
}

void MapMarkAlertView::OnLegionShareBtnClick() {
    New<DestroyAllPopupViewsCommand>()->Excute();
    // Looked up again at the click, because the legion may have left on a mission or been
    // dissolved since Refresh showed the button. The popups are closed in either case.
    const Ptr<UnionGroupInfo> legion = OwnIdleLegion();
    if (!legion || !Pos) return;
    if (const auto analytics = AnalyticsManager::Existing()) {
        analytics->CustomEvent("st_group_share_position", GetString(*Pos));
    }
    // The start is the legion's first listed position. An empty list or a null first entry gives a
    // default Position, so the request does not carry a null start.
    const Ptr<Position> from = !legion->pos_list.Empty() && legion->pos_list[0] ? legion->pos_list[0] : New<Position>();
    UnionLegionService::GetInstance()->ReqChangeUnionGroup(legion->inst_id, std::nullopt, std::nullopt, 0, from, Pos,
                                                           0);
}

void MapMarkAlertView::OnLegionCreateBtnClick() {
    New<DestroyAllPopupViewsCommand>()->Excute();
    // Alliance and legion are checked again, since either may have changed while the window was
    // open.
    if (!Pos || !LoginService::GetInstance()->HasUnion() || UnionLegionService::GetInstance()->UserUnionGroupInfo()) {
        return;
    }
    UnionLegionService::GetInstance()->ReqCreateUnionGroup(std::nullopt, std::nullopt, 0, Pos);
}

void MapMarkAlertView::OnDestroy() {
    const Ref<GalaxySession> galaxy = GalaxySession::GetInstance();
    // Closing the window takes the main camera out of the near view, if the galaxy scene is there
    // and in it.
    if (galaxy && galaxy->isNear()) {
        if (const Ref<CamControler> camera = CamControler::Main()) camera->zoomOut();
    }
    BaseCanvas::OnDestroy();
}

} // namespace zen
