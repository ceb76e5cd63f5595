/*
 * Fills the rows for chests on sale, chests held and rewards won. A row draws from m_pData when
 * OnSetData runs, and the two kinds of chest row also run it when a purchase or a bag change is
 * announced, so they stay current without the panel. A selected chest row has its button disabled;
 * offers are selected through their list and held chests through ItemSelectSession. An offer whose
 * limit comes back also watches the server time.
 */
#include "items/chests/ChestRenders.h"

#include "core/FontColor.h"
#include "core/LM.h"
#include "core/TEvent.h"
#include "core/TResources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "items/awards/AwardVO.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemSelectSession.h"
#include "items/bag/ItemService.h"
#include "items/bag/QualityFrame.h"
#include "items/chests/ChestForSaleConfProxy.h"
#include "items/chests/ChestForSaleService.h"
#include "login/LoginService.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"

namespace zen {

void ChestForSaleRender::Describe(Type<ChestForSaleRender>& type) {
    type.Field("m_Panel", &ChestForSaleRender::m_Panel)
        .Field("m_Icon", &ChestForSaleRender::m_Icon)
        .Field("m_NameLb", &ChestForSaleRender::m_NameLb)
        .Field("m_NumLb", &ChestForSaleRender::m_NumLb)
        .Field("m_Lb", &ChestForSaleRender::m_Lb)
        .Field("m_Label", &ChestForSaleRender::m_Label)
        .Field("m_LabelText", &ChestForSaleRender::m_LabelText)
        .Field("m_Mask", &ChestForSaleRender::m_Mask)
        .Handler("OnRenderClick", &ChestForSaleRender::OnRenderClick);
}

void ChestForSaleRender::OnCreate() {
    ARender::OnCreate();
    const auto shop = ChestForSaleService::GetInstance();
    // A row redraws on any purchase, not just its own, as the reply replaces the whole purchase
    // list.
    shop->Listen(ChestForSaleService::ON_BUYBOX_SUCCESS, {this, &ChestForSaleRender::OnSetData});
}

void ChestForSaleRender::OnEnable() { OnDisSelect(); }

void ChestForSaleRender::OnSetData() {
    ARender::OnSetData();
    const Ptr<ChestForSaleVO> offer = m_pData.As<ChestForSaleVO>();
    if (!offer) return GetNode()->Destroy();
    const Ptr<ItemVO> item = ItemConfProxy::GetInstance()->GetDataVOByID(offer->ItemID);
    ShowInQualityFrame(m_Icon, item->Icon(), item->Quality);
    m_NameLb->SetText(item->Name);
    // StartTimer reads this record, so it has to be fetched before the call at the end.
    m_BoxInfo = ChestForSaleService::GetInstance()->GetBoxInfoBuyID(offer->ID);
    m_Label->SetActive(!offer->Label.empty());
    m_LabelText->SetText(offer->Label);
    const bool soldOut = offer->IsSoldOut();
    // Without a limit RemainNum means nothing, so no number is shown.
    m_NumLb->SetText(offer->BuyCount != 0 ? std::to_string(offer->RemainNum()) : "");
    m_Lb->SetLangID(soldOut ? "com@ChestSellOut" : "com@ChestCanBuy");
    m_Lb->SetFontColor(soldOut ? FontColor::RED : FontColor::WHITE);
    m_Mask->SetActive(soldOut);
    StartTimer();
}

void ChestForSaleRender::StartTimer() {
    // A redraw can come while an old watch runs; stopping it first keeps one watch per row.
    m_ResetCheck.Stop();
    const Ptr<ChestForSaleVO> offer = m_pData.As<ChestForSaleVO>();
    // There is nothing to watch without a purchase on record or with a limit that does not
    // refresh.
    if (!GetNode()->IsActive() || !m_BoxInfo || !offer || offer->RefreshTime == 0) return;
    if (LoginService::GetInstance()->ServerTimeUInt32() >= m_BoxInfo->clear_time) return;
    m_ResetCheck = StartTask(WatchReset());
}

// Waits until clear_time is past, to agree with RemainNum: with a clear_time of 1000 the row still
// waits at 1000 and redraws from 1001 on, when the full limit counts again.
Task ChestForSaleRender::WatchReset() {
    while (LoginService::GetInstance()->ServerTimeUInt32() <= m_BoxInfo->clear_time) co_await Wait::Seconds(1);
    OnSetData();
}

// The disabled button marks the row as selected and stops further clicks on it.
void ChestForSaleRender::OnSelect() { m_Panel->SetInteractable(false); }

void ChestForSaleRender::OnDisSelect() { m_Panel->SetInteractable(true); }

void ChestForSaleRender::OnRenderClick() {
    const Ref<Node> parent = GetNode()->Parent();
    // The list holds the selection and is looked for on the direct parent only; without it the
    // click does nothing.
    if (const auto list = parent ? parent->GetComponent<SimpleVList>() : nullptr)
        list->refreshSelectedRender(GetNode());
}

void ChestItemRender::Describe(Type<ChestItemRender>& type) {
    type.Field("m_Panel", &ChestItemRender::m_Panel)
        .Field("m_Icon", &ChestItemRender::m_Icon)
        .Field("m_NameLb", &ChestItemRender::m_NameLb)
        .Field("m_NumLb", &ChestItemRender::m_NumLb)
        .Handler("OnRenderClick", &ChestItemRender::OnRenderClick);
}

void ChestItemRender::OnCreate() {
    ARender::OnCreate();
    const auto items = ItemService::GetInstance();
    items->Listen(ItemService::ON_USER_PACK_CHANGE, {this, &ChestItemRender::OnSetData});
    // The session is not created here, so it has to exist before the row does for the row to show
    // the selection.
    if (const auto selection = ItemSelectSession::Existing()) {
        selection->Listen(ItemSelectSession::ON_SELECT_CHANGE, {this, &ChestItemRender::OnSelectChange});
    }
}

void ChestItemRender::OnEnable() { m_Panel->SetInteractable(true); }

void ChestItemRender::OnSetData() {
    ARender::OnSetData();
    const Ptr<ItemVO> item = m_pData.As<ItemVO>();
    if (!item) return;
    m_NameLb->SetText(item->Name);
    m_NumLb->SetText(std::to_string(ItemService::GetInstance()->GetUserItemCountByID(item->ID)));
    ShowInQualityFrame(m_Icon, item->Icon(), item->Quality);
}

void ChestItemRender::OnRenderClick() {
    const auto selection = ItemSelectSession::Existing();
    const Ptr<ItemVO> item = m_pData.As<ItemVO>();
    if (selection && selection->IsInit() && item) selection->SelectItem(item);
}

void ChestItemRender::OnSelectChange(const ItemChoice& choice) {
    const Ptr<ItemVO>& chosen = choice.item;
    const Ptr<ItemVO> mine = m_pData.As<ItemVO>();
    // The match is by ID, so two objects for the same kind of item count as one. With nothing
    // chosen the button is enabled.
    m_Panel->SetInteractable(!(chosen && mine && chosen->ID == mine->ID));
}

void ChestInfoRender::Describe(Type<ChestInfoRender>& type) {
    type.Field("m_NameLb", &ChestInfoRender::m_NameLb)
        .Field("m_NumLb", &ChestInfoRender::m_NumLb)
        .Field("m_Icon", &ChestInfoRender::m_Icon)
        .Field("m_Bg", &ChestInfoRender::m_Bg)
        .Field("RankColor", &ChestInfoRender::RankColor);
}

void ChestInfoRender::OnSetData() {
    ARender::OnSetData();
    const Ptr<AwardVO> award = m_pData.As<AwardVO>();
    if (!award) return;
    m_Icon->SetPicture(TResources::LoadSprite(award->Icon()));
    m_NameLb->SetText(award->Text());
    m_NumLb->SetText("x " + LM::GetFormat(award->AwardInfo->param));
    const int quality = award->Quality();
    // Quality counts from 1 and the colours from 0: with the five default colours, quality 5 takes
    // index 4 and quality 6 leaves the background as it is.
    if (quality >= 1 && RankColor.HasIndex(quality - 1)) m_Bg->SetColor(RankColor[quality - 1]);
}

} // namespace zen
