/*
 * Runs the portrait window and the rows of its list. The window holds one selected portrait: a
 * click on a row goes through OnSelectData, which stores it, tells the rows through OnSelectEvent
 * and redraws the left panel. Putting on and buying only send requests to LoginService; panel,
 * list and rows change when its events come back. Rows reach the window through its static
 * instance, set in OnCreate and cleared in OnDestroy, so they test it before each use.
 */
#include "social/profile/ChangeUserIconView.h"

#include "core/LM.h"
#include "core/TResources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "items/quickbuy/CashButton.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "social/PlayerIconConfProxy.h"
#include "ui/block/ButtonLoading.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"
#include "ui/view/PartHelpers.h"
#include "ui/view/ShortHint.h"

namespace zen {
namespace {

using view_parts::Show;

/// Puts the locked ones after the owned ones.
constexpr int kLockedOffset = 1000;

int CurrentPortrait() { return LoginService::GetInstance()->BaseInfo()->user_pic; }

} // namespace

void ChangeUserIconView::Describe(Type<ChangeUserIconView>& type) {
    type.Field("m_Background", &ChangeUserIconView::m_Background)
        .Field("m_Picture", &ChangeUserIconView::m_Picture)
        .Field("m_Mask", &ChangeUserIconView::m_Mask)
        .Field("m_StatusText", &ChangeUserIconView::m_StatusText)
        .Field("m_UseButton", &ChangeUserIconView::m_UseButton)
        .Field("m_BuyButton", &ChangeUserIconView::m_BuyButton)
        .Field("m_DescText", &ChangeUserIconView::m_DescText)
        .Field("m_List", &ChangeUserIconView::m_List)
        .Field("m_UsedBG", &ChangeUserIconView::m_UsedBG)
        .Field("m_NormalBG", &ChangeUserIconView::m_NormalBG)
        .Handler("OnUseBtnClick", &ChangeUserIconView::OnUseBtnClick);
}

Ref<ChangeUserIconView> ChangeUserIconView::Create() {
    return Instantiate<ChangeUserIconView>("ui/role/ChangeUserIconView");
}

// Serves as the strict "comes before" test of the sort: two rows with equal keys answer false both
// ways.
bool ChangeUserIconView::OnSort(const Ptr<zen::PlayerIconVO>& x, const Ptr<zen::PlayerIconVO>& y) {
    const bool xFree = x->UnlockType == PlayerIconVO::kFree;
    const bool yFree = y->UnlockType == PlayerIconVO::kFree;
    if (xFree && yFree) return x->Sort < y->Sort;
    // Exactly one of the two is free here, and it goes first whatever its Sort value or lock
    // state.
    if (xFree != yFree) return xFree;
    // With Sort 7, an owned portrait gets key 7 and a locked one 1007. Locked ones stay last only
    // while the Sort values of portraits that are not free differ by less than the offset.
    const auto key = [](const zen::PlayerIconVO& row) { return row.Sort + (row.IsUnlock() ? 0 : kLockedOffset); };
    return key(*x) < key(*y);
}

void ChangeUserIconView::OnCreate() {
    BaseCanvas::OnCreate();
    // Must be set before OnStart fills the list, because the rows look the window up to subscribe
    // and to learn the selection.
    g_Instance = this;
    const Ptr<LoginService> login = LoginService::GetInstance();
    login->Listen(LoginService::ON_USER_ICON_CHANGE, {this, &ChangeUserIconView::OnIconChanged});
    login->Listen(LoginService::ON_USER_ICON_CHANGE_FAIL, {this, &ChangeUserIconView::OnIconChangeFail});
    login->Listen(LoginService::ON_USER_ICON_UNLOCK, {this, &ChangeUserIconView::OnIconUnlocked});
    m_BuyButton->onClick().Add({this, &ChangeUserIconView::OnClick});
}

void ChangeUserIconView::OnStart() {
    BaseCanvas::OnStart();
    if (AnalyticsManager::HasInstance()) AnalyticsManager::GetInstance()->CustomEvent("avatar_open");
    LoadList();
    m_Selected = PlayerIconConfProxy::GetInstance()->GetDataVOByID(CurrentPortrait());
    RefreshLeft();
}

// Called again after an unlock, since owning a portrait changes its place: a locked one with Sort
// 5 moves from key 1005 to key 5.
void ChangeUserIconView::LoadList() {
    List<Ptr<zen::PlayerIconVO>> rows = PlayerIconConfProxy::GetInstance()->GetDataVOList();
    // A portrait that is not meant to be shown still appears once it is owned; only those both
    // hidden and locked are dropped.
    rows.RemoveAll([](const Ptr<zen::PlayerIconVO>& row) { return !row->IsShow && !row->IsUnlock(); });
    rows.Sort(&ChangeUserIconView::OnSort);
    m_List->SetDataProvider(rows);
}

// Shows one of four states. Worn: no mask and no buttons. Owned: the use button. Locked and for
// sale: mask and price button. Locked otherwise: mask and the text on how to get it. Needs
// m_Selected to be set.
void ChangeUserIconView::RefreshLeft() {
    const zen::PlayerIconVO& row = *m_Selected;
    TResources::LoadSprite(m_Picture, row.Icon());
    m_BuyButton->SetValue(row.Cash);
    const auto status = m_StatusText->GetComponent<TText>();
    const bool isWorn = row.ID == CurrentPortrait();
    const bool isLocked = !row.IsUnlock();
    m_Background->SetPicture(isWorn ? m_UsedBG : m_NormalBG);
    status->SetFontColor(isWorn ? FontColor::GREEN : FontColor::ORANGE);
    // Worn is tested first, so the portrait in use is never labelled as locked, whatever IsUnlock
    // says.
    status->SetLangID(isWorn ? "com@InUse" : isLocked ? "com@Locked" : "com@UnLockd");
    Show(m_Mask, !isWorn && isLocked);
    Show(m_UseButton->GetNode(), !isWorn && !isLocked);
    const bool isForSale = !isWorn && isLocked && row.UnlockType == zen::PlayerIconVO::kBought;
    Show(m_BuyButton->GetNode(), isForSale);
    Show(m_DescText->GetNode(), !isWorn && isLocked && !isForSale);
    m_DescText->SetText(row.UnlockDesc);
}

// The selection is stored before the event goes out, so a row that paints itself meanwhile already
// compares with the new choice.
void ChangeUserIconView::OnSelectData(const Ptr<zen::PlayerIconVO>& row) {
    m_Selected = row;
    OnSelectEvent(row);
    RefreshLeft();
}

void ChangeUserIconView::OnUseBtnClick() {
    if (AnalyticsManager::HasInstance()) AnalyticsManager::GetInstance()->CustomEvent("avatar_change", m_Selected->ID);
    // Nothing is marked as worn yet. LoginService reports the outcome, which arrives in
    // OnIconChanged or OnIconChangeFail.
    ButtonLoading::Show(LoginService::GetInstance()->ReqChangeUserIcon(m_Selected->ID), m_UseButton);
}

void ChangeUserIconView::OnClick() {
    // Repeats the conditions under which RefreshLeft shows the button, so a click that comes after
    // the portrait was unlocked sends nothing.
    if (m_Selected->IsUnlock() || m_Selected->UnlockType != zen::PlayerIconVO::kBought) return;
    // The price sent is the one on the button, which RefreshLeft took from the selected row's
    // Cash.
    const auto price = static_cast<int>(m_BuyButton->value());
    ButtonLoading::Show(LoginService::GetInstance()->ReqUnlockUserIcon(m_Selected->ID, price), m_BuyButton->button());
}

void ChangeUserIconView::OnIconUnlocked(const List<int>& ids) {
    // The player may have selected another portrait while the request was out; then the panel
    // needs no redraw, but the list still does.
    if (ids.Contains(m_Selected->ID)) RefreshLeft();
    LoadList();
    ShortHint::Show(LM::GetText("com@UnlockHead"));
}

void ChangeUserIconView::OnIconChanged(int portrait) {
    if (portrait == m_Selected->ID) RefreshLeft();
    ShortHint::Show(LM::GetText("com@ChangeHeadSuccess"));
}

void ChangeUserIconView::OnIconChangeFail() { Alert::Show(nullptr, LM::GetText("com@ChangeHeadFail")); }

void ChangeUserIconView::OnDestroy() {
    // If a newer window has already taken the slot, closing this one must not clear it.
    if (g_Instance == this) g_Instance = nullptr;
    BaseCanvas::OnDestroy();
}

void ChangeUserIconRender::Describe(Type<ChangeUserIconRender>& type) {
    type.Field("m_Background", &ChangeUserIconRender::m_Background)
        .Field("m_Picture", &ChangeUserIconRender::m_Picture)
        .Field("m_Mask", &ChangeUserIconRender::m_Mask)
        .Field("m_UseMark", &ChangeUserIconRender::m_UseMark)
        .Field("m_Lock", &ChangeUserIconRender::m_Lock)
        .Field("m_UsedBG", &ChangeUserIconRender::m_UsedBG)
        .Field("m_ChooseBG", &ChangeUserIconRender::m_ChooseBG)
        .Field("m_NormalBG", &ChangeUserIconRender::m_NormalBG);
}

void ChangeUserIconRender::OnCreate() {
    // When the worn portrait changes, the old row and the new one both have to repaint, so every
    // row listens for itself.
    LoginService::GetInstance()->Listen(LoginService::ON_USER_ICON_CHANGE, {this, &ChangeUserIconRender::Paint});
}

void ChangeUserIconRender::OnStart() {
    if (const auto window = ChangeUserIconView::GetInstance()) {
        window->OnSelectEvent.Add({this, &ChangeUserIconRender::OnSelected});
    }
}

void ChangeUserIconRender::OnDestroy() {
    // Drops this row from the window's event, which would otherwise go on calling a destroyed row.
    // With no window left there is nothing to leave.
    if (const auto window = ChangeUserIconView::GetInstance()) window->OnSelectEvent.RemoveTarget(this);
}

void ChangeUserIconRender::RefreshView() {
    m_Row = m_pData.As<PlayerIconVO>();
    // Without a portrait as its data the row gives itself back instead of showing stale content.
    if (!m_Row) return Recycle();
    TResources::LoadSprite(m_Picture, m_Row->Icon());
    Paint();
}

void ChangeUserIconRender::Paint() {
    // The icon event can call this directly, before the row has been given a portrait.
    if (!m_Row) return;
    const bool isWorn = m_Row->ID == CurrentPortrait();
    const bool isLocked = !isWorn && !m_Row->IsUnlock();
    // Remembered apart from what is drawn, so that OnSelected can restore the right background
    // when the choice moves to another row.
    m_CurrentBG = isWorn ? m_UsedBG : m_NormalBG;
    m_UseMark->SetActive(isWorn);
    m_Mask->SetActive(isLocked);
    m_Lock->SetActive(isLocked);
    const auto window = ChangeUserIconView::GetInstance();
    const bool isChosen = window && window->PlayerIconVO() == m_Row;
    m_Background->SetPicture(isChosen ? m_ChooseBG : m_CurrentBG);
}

void ChangeUserIconRender::OnClickRender(const Vec3&) {
    if (const auto window = ChangeUserIconView::GetInstance(); window && m_Row) window->OnSelectData(m_Row);
}

void ChangeUserIconRender::OnSelected(const Ptr<PlayerIconVO>& row) {
    // Inactive rows skip the change; Paint reads the selection from the window, so the next
    // RefreshView puts them right.
    if (!IsActiveAndEnabled()) return;
    m_Background->SetPicture(row == m_Row ? m_ChooseBG : m_CurrentBG);
}

} // namespace zen
