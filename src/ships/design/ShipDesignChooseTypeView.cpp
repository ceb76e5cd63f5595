/*
 * Drives the window in which a ship type is picked and the alert that sells one more design slot.
 * The window reads the base price, the step and the limit in OnCreate and hands the two price
 * figures to the alert. Both take the number of slots already bought from the service's record
 * whenever they need it. After the purchase request the alert stays open until
 * SHIP_DESIGN_LIMIT_CHANGE arrives; on that event the window redraws its counts and the alert
 * reports success and closes.
 */
#include "ships/design/ShipDesignChooseTypeView.h"

#include "core/LM.h"
#include "core/LMForConf.h"
#include "core/ParamConfProxy.h"
#include "core/TResources.h"
#include "engine/assets/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "hud/feedback/GameHint.h"
#include "items/quickbuy/CashButton.h"
#include "ships/design/ShipDesignView.h"
#include "ships/model/ShipDesignService.h"
#include "ships/tables/ShipDesignProxy.h"
#include "station/model/AdvancedBuildingVO.h"
#include "station/model/BuildingService.h"
#include "tutorial/views/DesignTutoView.h"
#include "ui/block/ButtonLoading.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

/// The Design Bureau's level, 1 without one.
int DesignCenterLevel() {
    // The building type comes from the parameters, and the first building of that type decides the
    // level.
    const int type = ParamConfProxy::GetInstance()->GetParam<int>("ship_design_center");
    const auto centers = BuildingService::GetInstance()->GetBuildingListByType(type);
    return centers.Empty() ? 1 : centers.First()->BuildingBaseInfo->level;
}

// The count is read from the record on each call, so prices and limits follow a change of the
// record with no copy to keep in step.
int BoughtSlots() { return ShipDesignService::GetInstance()->Record()->gec_num; }

} // namespace

void ShipDesignChooseTypeView::Describe(Type<ShipDesignChooseTypeView>& type) {
    type.Field("m_Entries", &ShipDesignChooseTypeView::m_Entries)
        .Field("AddLimitBtn", &ShipDesignChooseTypeView::AddLimitBtn)
        .Field("LimitText_1", &ShipDesignChooseTypeView::LimitText_1)
        .Field("LimitText_2", &ShipDesignChooseTypeView::LimitText_2)
        .Field("m_TitleText", &ShipDesignChooseTypeView::m_TitleText)
        .Handler("chooseShipType", &ShipDesignChooseTypeView::chooseShipType)
        .Handler("OnAddPaperLimit", &ShipDesignChooseTypeView::OnAddPaperLimit);
}

Ref<ShipDesignChooseTypeView> ShipDesignChooseTypeView::create() {
    return Instantiate<ShipDesignChooseTypeView>(kTemplate);
}

void ShipDesignChooseTypeView::initView(const Ptr<AdvancedBuildingVO>& pAdvancedBuildingVO, const Ref<Node>& preView) {
    // OnStart takes the title from this building, so it has to be set before then. The overload
    // without a building leaves the general title in place.
    aBuildingVO = pAdvancedBuildingVO;
    SetPreView(preView, true);
}

void ShipDesignChooseTypeView::initView(const Ref<Node>& preView) { SetPreView(preView, true); }

Ref<Node> ShipDesignChooseTypeView::Entry(int type) const {
    // Types count from 1 and entries from 0, so type 1 is m_Entries[0]. A type outside the list
    // gives an empty Ref, which the callers test for.
    return type >= 1 && type <= m_Entries.Count() ? m_Entries[type - 1] : Ref<Node>();
}

void ShipDesignChooseTypeView::OnCreate() {
    BaseCanvas::OnCreate();
    const auto tables = ShipDesignProxy::GetInstance();
    for (int type = 1; type <= ShipDesignService::kWarshipTypes; ++type) {
        const Ref<Node> entry = Entry(type);
        const Ptr<DesignBaseShipVO> hull = tables->getDesignBaseShipVOByid(type);
        // A type without an entry or a hull is passed over, and the loop goes on with the next.
        if (!entry || !hull) continue;
        // The pressed and the resting look each have their own label, and the template must hold
        // both; the icon may be left out.
        for (const std::string_view label : {"PressBG/Text", "BG/Text"}) {
            entry->Find(label)->GetComponent<TText>()->SetText(LMForConf::GetText(hull->name));
        }
        if (const Ref<Node> icon = entry->Find("Icon")) {
            if (const auto picture = TResources::LoadSprite(hull->iconStr(), "png")) {
                icon->GetComponent<Image>()->SetPicture(picture);
            }
        }
    }
    const auto params = ParamConfProxy::GetInstance();
    AddLimitBaseGec = params->GetParam<int>("blueprint_enlarge_cost");
    AddLimitPerGec = params->GetParam<int>("blueprint_enlarge_increment");
    AddLimitMax = params->GetParam<int>("blueprint_enlarge_number");
    AddLimitBtn->SetActive(BoughtSlots() < AddLimitMax);
    const auto plans = ShipDesignService::GetInstance();
    plans->Listen(ShipDesignService::SHIP_DESIGN_CHANGE, {this, &ShipDesignChooseTypeView::setDesignNum});
    plans->Listen(ShipDesignService::SHIP_DESIGN_LIMIT_CHANGE, {this, &ShipDesignChooseTypeView::setDesignNum});
}

void ShipDesignChooseTypeView::OnStart() {
    BaseCanvas::OnStart();
    const Ptr<BuildingVO> row = aBuildingVO ? aBuildingVO->BuildingVO() : nullptr;
    if (row) {
        m_TitleText->SetText(row->ShortName);
    } else {
        m_TitleText->SetLangID("com@ShipDesignCenter");
    }
    setDesignNum();
    const int level = DesignCenterLevel();
    for (int type = 1; type <= ShipDesignService::kWarshipTypes; ++type) {
        // Each type opens at the bureau level of the same number: level 3 shows types 1 to 3 and
        // hides the higher ones. Without a bureau the level counts as 1, so type 1 stays
        // available.
        if (const Ref<Node> entry = Entry(type)) entry->SetActive(level >= type);
    }
    // The tutorial opens at each start of the window for as long as this stored value is 0; the
    // window only reads it.
    if (Preferences::GetInt("Design_Tuto") == 0) {
        DesignTutoView_1::create();
    }
}

void ShipDesignChooseTypeView::OnDestroy() { BaseCanvas::OnDestroy(); }

// ChangeDesignButton opens the same view with true as the last argument; this way in passes false.
void ShipDesignChooseTypeView::chooseShipType(int cst) { ShipDesignView::create()->initView(cst, GetNode(), false); }

void ShipDesignChooseTypeView::OnAddPaperLimit() {
    ShipDesignAddLimitAlert::create()->InitView(AddLimitBaseGec, AddLimitPerGec);
}

void ShipDesignChooseTypeView::setDesignNum() {
    const auto plans = ShipDesignService::GetInstance();
    // The button goes once the bought slots reach the limit: with a limit of 10 it is there at 9
    // and gone at 10.
    AddLimitBtn->SetActive(BoughtSlots() < AddLimitMax);
    LimitText_1->SetText(LM::GetText("com@ShipDesignONum", LM::GetFormat(plans->BaseDesignNum())));
    LimitText_2->SetText(LM::GetText("com@ShipDesignDIYNum", plans->DIYDesignNumStr()));
}

void ShipDesignAddLimitAlert::Describe(Type<ShipDesignAddLimitAlert>& type) {
    type.Field("desc", &ShipDesignAddLimitAlert::desc)
        .Field("m_pRecruitCashButton", &ShipDesignAddLimitAlert::m_pRecruitCashButton)
        .Handler("OnCancelClick", &ShipDesignAddLimitAlert::OnCancelClick);
}

Ref<ShipDesignAddLimitAlert> ShipDesignAddLimitAlert::create() {
    return Instantiate<ShipDesignAddLimitAlert>(kTemplate);
}

void ShipDesignAddLimitAlert::OnCreate() {
    BaseCanvas::OnCreate();
    // The button is kept so that OnOkClick can show the loading state on it.
    AddLimitBtn = m_pRecruitCashButton->button();
    m_pRecruitCashButton->onClick().Add({this, &ShipDesignAddLimitAlert::OnOkClick});
    ShipDesignService::GetInstance()->Listen(ShipDesignService::SHIP_DESIGN_LIMIT_CHANGE,
                                             {this, &ShipDesignAddLimitAlert::setDesignNum});
}

void ShipDesignAddLimitAlert::OnDestroy() { BaseCanvas::OnDestroy(); }

void ShipDesignAddLimitAlert::InitView(int albg, int alpg) {
    AddLimitBaseGec = albg;
    AddLimitPerGec = alpg;
    // Only the figures are stored now. The price and text are filled in by RefreshView after the
    // delay, since they need both figures.
    Reschedule(SHOW_VIEW_DELAY, &ShipDesignAddLimitAlert::RefreshView);
}

// The price grows with each slot already bought. With a base of 100 and a step of 50, the first
// slot costs 100 and, after two purchases, the third costs 100 + 50 * 2 = 200.
int ShipDesignAddLimitAlert::Price() const { return AddLimitBaseGec + AddLimitPerGec * BoughtSlots(); }

void ShipDesignAddLimitAlert::RefreshView() {
    const int price = Price();
    m_pRecruitCashButton->SetValue(price);
    m_pRecruitCashButton->SetIsGEC(true);
    // The text names the price and the number of bought slots as it will be after the purchase,
    // the same number that OnOkClick sends.
    desc->SetText(LM::GetText("com@ShipDesignAddLimitAlert", LM::GetFormat(price), LM::GetFormat(BoughtSlots() + 1)));
}

void ShipDesignAddLimitAlert::OnOkClick() {
    // The request carries the new total and not an increase: with 2 bought it asks for 3. Another
    // click before the record changes asks for 3 again, not 4.
    const uint32_t transaction = ShipDesignService::GetInstance()->ReqAddDesignNum(BoughtSlots() + 1);
    if (AddLimitBtn) ButtonLoading::Show(transaction, AddLimitBtn);
}

void ShipDesignAddLimitAlert::OnCancelClick() { Destroy(); }

// The change of the limit is itself taken as the sign of success, so the alert closes here and not
// when the request is sent.
void ShipDesignAddLimitAlert::setDesignNum() {
    GameHint::Show(LM::GetText("com@ShipDesignAddLimitAlertSuccess"));
    Destroy();
}

} // namespace zen
