/*
 * Runs the workshop screen around its ship and item tabs: the tab switch, the player's alliance
 * score, the strip and pop-up about protected resources, and the help pages. The score and the
 * strip are drawn once at start and then follow ON_RESOURCE_CHANGE from LoginService, each
 * reacting to its own resources. The strip and the pop-up take the protected amount and the choice
 * between mineral and crystal from UnionWorkShopUtil. Help is opened in two steps, Creat and then
 * InItView with a page number, because the text lines must be collected before a page can fill
 * them.
 */
#include "alliance/views/workshop/UnionWorkShopPanel.h"

#include "alliance/views/main/UnionFiveViewBG.h"
#include "alliance/views/shop/UnionShopViews.h"
#include "alliance/views/workshop/UnionWorkShopUtil.h"
#include "core/LM.h"
#include "core/ResourceUtil.h"
#include "engine/anim/Tween.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "tutorial/help/HelpSystemManager.h"
#include "ui/text/TText.h"
#include "ui/widgets/SimpleTab.h"

namespace zen {

namespace {

// Lets a listener pass over changes to resources that it does not show.
bool Touches(ResourceEnum changed, std::initializer_list<ResourceEnum> resources) {
    return ResourceExtension::ContentValue(changed, resources);
}

/// The help pages, line by line; an empty key hides its line.
constexpr std::array<std::array<std::string_view, UnionWorkShopShowHelpView::kLines>, 4> kHelpPages{{
    {"com@UnionWorkShopHelp1", "com@UnionWorkShopHelp2", "com@UnionWorkShopHelp3", "com@UnionWorkShopHelp4",
     "com@UnionWorkShopHelp11"},
    {"com@UnionWorkShopHelp7", "com@UnionWorkShopHelp8", "com@UnionWorkShopHelp9", "com@UnionWorkShopHelp10",
     "com@UnionWorkShopHelp12"},
    {"com@UnionWorkShopHelp2_1", "com@UnionWorkShopHelp2_2", "com@UnionWorkShopHelp2_3", "com@UnionWorkShopHelp2_4",
     ""},
    {"com@UnionWorkShopHelp3_1", "com@UnionWorkShopHelp3_2", "com@UnionWorkShopHelp3_3", "", ""},
}};

} // namespace

// The panel.

void UnionWorkShopPanel::Describe(Type<UnionWorkShopPanel>& type) {
    type.Field("m_ShipButton", &UnionWorkShopPanel::m_ShipButton)
        .Field("m_ItemButton", &UnionWorkShopPanel::m_ItemButton)
        .Field("m_PointText", &UnionWorkShopPanel::m_PointText)
        .Field("m_ShipPanel", &UnionWorkShopPanel::m_ShipPanel)
        .Field("m_ItemPanel", &UnionWorkShopPanel::m_ItemPanel)
        .Field("m_Tab", &UnionWorkShopPanel::m_Tab)
        .Handler("OnLogBtnClick", &UnionWorkShopPanel::OnLogBtnClick)
        .Handler("OnRankingBtnClick", &UnionWorkShopPanel::OnRankingBtnClick)
        .Handler("OnItemPanelHelpBtnClick", &UnionWorkShopPanel::OnItemPanelHelpBtnClick)
        .Handler("OnProtctPanelClick", &UnionWorkShopPanel::OnProtctPanelClick);
}

void UnionWorkShopPanel::OnCreate() {
    m_Tab->OnTabChangeEvent.Add({this, &UnionWorkShopPanel::OnTabChange});
    LoginService::GetInstance()->Listen(LoginService::ON_RESOURCE_CHANGE,
                                        {this, &UnionWorkShopPanel::OnResourceChange});
}

// The listener reacts to changes alone, so the first score has to be drawn here.
void UnionWorkShopPanel::OnStart() {
    RefreshScore();
    UnionWorkShopUtil::RequestWorkShop();
}

void UnionWorkShopPanel::OnDestroy() {
    LoginService::GetInstance()->RemoveEventListener(LoginService::ON_RESOURCE_CHANGE,
                                                     {this, &UnionWorkShopPanel::OnResourceChange});
}

void UnionWorkShopPanel::OnResourceChange(ResourceEnum changed) {
    if (Touches(changed, {ResourceEnum::UserUnionScore})) RefreshScore();
}

void UnionWorkShopPanel::RefreshScore() {
    m_PointText->SetText(LM::GetFormat(ResourceUtil::GetValue(ResourceEnum::UserUnionScore)));
}

// An index that is neither tab refreshes the score and changes nothing else. The open tab's button
// is made non-interactable, so it cannot be pressed again until the other tab is chosen.
void UnionWorkShopPanel::OnTabChange(int index) {
    RefreshScore();
    if (index != kShipTab && index != kItemTab) return;
    const bool ships = index == kShipTab;
    m_ShipButton->SetInteractable(!ships);
    m_ItemButton->SetInteractable(ships);
    m_ShipPanel->SetActive(ships);
    m_ItemPanel->SetActive(!ships);
    // The event counts tabs from 1, so index 0 is sent as 1.
    if (const auto analytics = AnalyticsManager::Existing())
        analytics->CustomEvent("btn_alliance_shop_tabs", index + 1);
}

void UnionWorkShopPanel::OnLogBtnClick() {
    SendAnalyticsEvent("btn_alliance_store_history");
    UnionShopLogView::Create()->SetPreView(RootView(), true);
}

void UnionWorkShopPanel::OnRankingBtnClick() { UnionShopRankingView::Create()->SetPreView(RootView(), true); }

// Finds the nearest BaseCanvas at or above this panel, for the log and ranking views to take as
// their previous view. The result is null when there is none.
Ref<Node> UnionWorkShopPanel::RootView() const {
    const Ref<BaseCanvas> view = GetNode()->GetComponentInParent<BaseCanvas>();
    return view ? view->GetNode() : nullptr;
}

// The type is the help page to show. The event keeps only two cases: page 0 is sent as 1, and
// another page, such as 3, as 2.
void UnionWorkShopPanel::OnItemPanelHelpBtnClick(int type) {
    UnionWorkShopShowHelpView::Creat()->InItView(type);
    if (const auto analytics = AnalyticsManager::Existing())
        analytics->CustomEvent("btn_alliance_shop_help", type == 0 ? 1 : 2);
}

void UnionWorkShopPanel::OnProtctPanelClick() { UnionWorkShopProtectView::Creat(); }

// The tips strip.

void UnionWorkShopTipsPanel::Describe(Type<UnionWorkShopTipsPanel>& type) {
    type.Field("m_NumText", &UnionWorkShopTipsPanel::m_NumText)
        .Field("m_Icon", &UnionWorkShopTipsPanel::m_Icon)
        .Field("m_Strip", &UnionWorkShopTipsPanel::m_Strip)
        .Field("minImg", &UnionWorkShopTipsPanel::minImg)
        .Field("cryImg", &UnionWorkShopTipsPanel::cryImg)
        .Handler("OnTipsClick", &UnionWorkShopTipsPanel::OnTipsClick);
}

void UnionWorkShopTipsPanel::OnCreate() {
    LoginService::GetInstance()->Listen(LoginService::ON_RESOURCE_CHANGE,
                                        {this, &UnionWorkShopTipsPanel::OnResourceChange});
}

void UnionWorkShopTipsPanel::OnStart() { JudgeIsShow(); }

void UnionWorkShopTipsPanel::OnDestroy() {
    LoginService::GetInstance()->RemoveEventListener(LoginService::ON_RESOURCE_CHANGE,
                                                     {this, &UnionWorkShopTipsPanel::OnResourceChange});
}

void UnionWorkShopTipsPanel::OnResourceChange(ResourceEnum changed) {
    // Both resources are watched because either can be the build resource; JudgeIsShow then reads
    // the one in use.
    if (Touches(changed, {ResourceEnum::UnionMineral, ResourceEnum::UnionCrystal})) JudgeIsShow();
}

// The strip shows while the alliance holds no more than the protected amount. With 5000 protected,
// a stock of 5000 shows it and 5001 hides it.
void UnionWorkShopTipsPanel::JudgeIsShow() {
    const int64_t amount = ResourceUtil::GetValue(UnionWorkShopUtil::BuildResource());
    const int64_t protectedAmount = UnionWorkShopUtil::GetProtectResourceNum();
    if (amount > protectedAmount) {
        m_Strip->SetActive(false);
        return;
    }
    // Icon and number are set before the check for a visible strip, so a strip that is already
    // open still follows a changed amount.
    m_Icon->SetPicture(UnionWorkShopUtil::IsCrystal() ? cryImg : minImg);
    m_NumText->SetText(ResourceUtil::GetShortFormated(protectedAmount));
    // A strip in view stays where it is; otherwise each resource change would start the slide
    // over.
    if (m_Strip->ActiveSelf()) return;
    m_Strip->SetActive(true);
    // The last slide left the strip at 0, so it must go back to its starting place before it can
    // slide in again.
    m_Strip->SetAnchoredPosition({kSlideFrom, 0});
    Tween::MoveAnchored(m_Strip, {0, 0}, kSlideSeconds).SetEase(Ease::Linear);
}

void UnionWorkShopTipsPanel::OnTipsClick() {
    UnionWorkShopShowHelpView::Creat()->InItView(UnionWorkShopShowHelpView::kProtectionPage);
}

// The protection pop-up.

void UnionWorkShopProtectView::Describe(Type<UnionWorkShopProtectView>& type) {
    type.Field("icons", &UnionWorkShopProtectView::icons)
        .Handler("OnDonateBtnClick", &UnionWorkShopProtectView::OnDonateBtnClick)
        .Handler("OnMissionBtnClick", &UnionWorkShopProtectView::OnMissionBtnClick);
}

Ref<UnionWorkShopProtectView> UnionWorkShopProtectView::Creat() {
    return Instantiate<UnionWorkShopProtectView>(kTemplate);
}

// Nodes are looked up by path, and one that is not found is passed over. The icon list is ordered:
// entry 0 is for mineral and entry 1 for crystal.
void UnionWorkShopProtectView::OnStart() {
    BaseCanvas::OnStart();
    const Ref<Node> root = GetNode();
    if (const Ref<Node> icon = root->Find("panel/panel/sourcepanel/icon"))
        icon->GetComponent<Image>()->SetPicture(icons.GetOr(UnionWorkShopUtil::IsCrystal() ? 1 : 0));
    if (const Ref<Node> number = root->Find("panel/panel/sourcepanel/numlb"))
        number->GetComponent<TText>()->SetText(
            ResourceUtil::GetShortFormated(UnionWorkShopUtil::GetProtectResourceNum()));
}

void UnionWorkShopProtectView::OpenAllianceTab(int tab) {
    // The pop-ups are closed before the alliance view is created, so the command cannot reach the
    // new view.
    New<DestroyAllPopupViewsCommand>()->Excute();
    UnionFiveViewBG::Create(tab);
}

// The help pop-up.

void UnionWorkShopShowHelpView::Describe(Type<UnionWorkShopShowHelpView>& type) {}

Ref<UnionWorkShopShowHelpView> UnionWorkShopShowHelpView::Creat() {
    return Instantiate<UnionWorkShopShowHelpView>(kTemplate);
}

void UnionWorkShopShowHelpView::OnCreate() {
    // Not the base's step: this view stays out of the back-key list, so the back key and close-all leave it open.
    m_Canvas = GetComponent<Canvas>();
    // The canvas and fade group are fetched by hand because the base's OnCreate is not called.
    m_CanvasGroup = GetComponent<FadeGroup>();
    for (int line = 1; line <= kLines; ++line) {
        const Ref<Node> text =
            GetNode()->Find(fmt::format("panel/content/Scroll View/Viewport/Content/helppanel/Text{}", line));
        // A missing node still adds a null, which keeps positions in step with the help pages:
        // without Text3, slot 2 is null and Text4 stays in slot 3. InItView skips the null.
        m_Texts.Add(text ? text->GetComponent<TText>() : nullptr);
    }
}

void UnionWorkShopShowHelpView::OnStart() {
    BaseCanvas::OnStart();
    // Hides the help button while this view is open; OnDestroy brings it back, so the two must
    // stay paired.
    if (const auto help = HelpSystemManager::GetInstance()) help->OnJustHideBtn();
}

void UnionWorkShopShowHelpView::OnDestroy() {
    HelpSystemManager::ShowAgain();
    BaseCanvas::OnDestroy();
}

// Needs the lines collected by OnCreate. A page number outside the table, such as -1 or 4, returns
// early and leaves the texts as they are.
void UnionWorkShopShowHelpView::InItView(int type) {
    if (type < 0 || type >= static_cast<int>(kHelpPages.size())) return;
    for (int line = 0; line < kLines; ++line) {
        const Ref<TText>& text = m_Texts.GetOr(line);
        if (!text) continue;
        const std::string_view key = kHelpPages[type][line];
        // Set in both directions, so a line hidden by one page comes back if the same view is
        // given another.
        text->GetNode()->SetActive(!key.empty());
        if (!key.empty()) text->SetLangID(key);
    }
}

} // namespace zen
