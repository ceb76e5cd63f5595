/*
 * Shows the held pieces by kind and sends the requests that combine or break them. PieceView fills
 * one list per kind from PieceService, and a PieceRender draws each entry. A click only sends a
 * request: a row reads its count afresh when PIECE_CHANGE or BREAK_PIECE arrives for its piece. A
 * piece held short of its count goes through PieceCombineAlert, which adds common pieces to the
 * request. The row's handlers and listeners rely on pfsVO, which OnSetData sets, and return early
 * without it.
 */
#include "heroes/views/PieceView.h"

#include "core/FontColor.h"
#include "core/LM.h"
#include "core/LMForConf.h"
#include "core/ParamConfProxy.h"
#include "core/ResourceUtil.h"
#include "core/TEvent.h"
#include "core/TResources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "heroes/model/PieceService.h"
#include "heroes/views/PictorialBookView.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "items/trade/BlackHeartShopService.h"
#include "items/trade/BlackHeartShopView.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "ships/tables/ShipDesignSkillProxy.h"
#include "station/model/BuildingService.h"
#include "station/research/tables/ResearchVO.h"
#include "ui/SourceConfig.h"
#include "ui/block/ButtonLoading.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"
#include "ui/view/PartHelpers.h"
#include "ui/widgets/SimpleTab.h"

namespace zen {

namespace {

using view_parts::SetText;

void Show(const auto& widget, bool bShow) {
    if (widget) widget->GetNode()->SetActive(bShow);
}

// The building type comes from configuration, and a single entry of that type in the list is
// enough.
bool HasDesignCentre() {
    const int centre = ParamConfProxy::GetInstance()->GetParam<int>("ship_design_center");
    return !BuildingService::GetInstance()->GetBuildingListByType(centre).Empty();
}

// Both ways of combining call this just before their request, so opening PieceCombineAlert alone
// records nothing.
void RecordCombine(const PieceForShowVO& piece) {
    if (const auto analytics = AnalyticsManager::Existing())
        analytics->CustomEvent("btn_fragment_combine", piece.id(), piece.type);
}

} // namespace

void PieceView::Describe(Type<PieceView>& type) {
    type.Field("m_SimpleTab", &PieceView::m_SimpleTab)
        .Field("Type1SVList", &PieceView::Type1SVList)
        .Field("Type2SVList", &PieceView::Type2SVList)
        .Field("Type3SVList", &PieceView::Type3SVList)
        .Field("Type4SVList", &PieceView::Type4SVList)
        .Field("Type1NoContentTextObj", &PieceView::Type1NoContentTextObj)
        .Field("Type2NoContentTextObj", &PieceView::Type2NoContentTextObj)
        .Field("Type3NoContentTextObj", &PieceView::Type3NoContentTextObj)
        .Field("Type4NoContentTextObj", &PieceView::Type4NoContentTextObj)
        .Field("m_BlackCoinIcon", &PieceView::m_BlackCoinIcon)
        .Field("m_BlackCoinText", &PieceView::m_BlackCoinText)
        .Handler("OnTuJianBtnClick", &PieceView::OnTuJianBtnClick)
        .Handler("OnExchangeClick", &PieceView::OnExchangeClick)
        .Handler("Close", &PieceView::DestroyCanvas);
}

// The kind is set only once Instantiate has returned, which is why OnStart reads it and OnCreate
// does not.
Ref<PieceView> PieceView::Create(int type) {
    const auto view = Instantiate<PieceView>(kTemplate);
    view->m_Type = type;
    return view;
}

void PieceView::OnCreate() {
    BaseCanvas::OnCreate();
    PieceService::GetInstance()->Listen(PieceService::BREAK_PIECE, {this, &PieceView::RefreshBlackCoin});
}

void PieceView::OnStart() {
    BaseCanvas::OnStart();
    // Kinds count from 1 and tabs from 0, so kind 3 selects index 2.
    m_SimpleTab->SetSelectedIndex(m_Type - 1);
    if (const Ref<Node> title = GetNode()->Find("ViewTopUI/Panel/NamePanel/Name/Text"))
        title->GetComponent<TText>()->SetLangID("com@PieceView");
    const auto icon = ResourceUtil::GetResourceFlatIconStr(ResourceEnum::BlackCoin);
    m_BlackCoinIcon->SetPicture(TResources::LoadSprite(icon, "png"));
    PieceService::GetInstance()->ReSetNewPieceNum();
    // The lists stay unfilled until this delay has passed; nothing else in the class calls
    // Refresh.
    Reschedule(REFRESH_VIEW_DELAY, &PieceView::Refresh);
}

// Both arrays must stay in the order of the kinds, since kind 1 reads slot 0 and kind 4 reads slot
// 3. A list or empty-text node that is not set is skipped without holding up the other kinds.
void PieceView::Refresh() {
    const Ref<SimpleVList> lists[] = {Type1SVList, Type2SVList, Type3SVList, Type4SVList};
    const Ref<Node> empties[] = {Type1NoContentTextObj, Type2NoContentTextObj, Type3NoContentTextObj,
                                 Type4NoContentTextObj};
    for (int kind = 1; kind <= kKinds; ++kind) {
        const auto pieces = PieceService::GetInstance()->GetPieceForShowVOListByType(kind);
        if (lists[kind - 1]) lists[kind - 1]->SetDataProvider(pieces);
        if (empties[kind - 1]) empties[kind - 1]->SetActive(pieces.Empty());
    }
    RefreshBlackCoin();
}

// Runs at the end of Refresh and again on each BREAK_PIECE, so the balance follows a break without
// the lists being filled anew.
void PieceView::RefreshBlackCoin() {
    SetText(m_BlackCoinText,
            LM::GetText("com@BlackCoinWithNum", ResourceUtil::GetFormatValue(ResourceEnum::BlackCoin)));
}

void PieceView::OnTuJianBtnClick() { PictorialBookView::Creat()->SetPreView(GetNode(), true); }

void PieceView::OnExchangeClick() {
    if (!BlackHeartShopService::GetInstance()->IsOpenTrade()) {
        Alert::Show(nullptr, LM::GetText("com@BlackNotOpen"));
        return;
    }
    // This must come before the shop is created: the command gathers the open views at once and
    // destroys them a moment later, so a shop made afterwards is not among them.
    DestroyAllPopupViewsCommand().Excute();
    BlackHeartShopView::Create();
}

void PieceRender::Describe(Type<PieceRender>& type) {
    type.Field("Icon", &PieceRender::Icon)
        .Field("RareIcon", &PieceRender::RareIcon)
        .Field("IconBG", &PieceRender::IconBG)
        .Field("numText", &PieceRender::numText)
        .Field("numHaveText", &PieceRender::numHaveText)
        .Field("NameText", &PieceRender::NameText)
        .Field("RareText", &PieceRender::RareText)
        .Field("TypeText", &PieceRender::TypeText)
        .Field("parmText_1_N", &PieceRender::parmText_1_N)
        .Field("parmText_1_V", &PieceRender::parmText_1_V)
        .Field("parmText_2_N", &PieceRender::parmText_2_N)
        .Field("parmText_2_V", &PieceRender::parmText_2_V)
        .Field("totalText", &PieceRender::totalText)
        .Field("BtnText", &PieceRender::BtnText)
        .Field("OriginText_1", &PieceRender::OriginText_1)
        .Field("btn", &PieceRender::btn)
        .Field("btnBreak", &PieceRender::btnBreak)
        .Field("SuitImage", &PieceRender::SuitImage)
        .Handler("OnCombineBtnClick", &PieceRender::OnCombineBtnClick)
        .Handler("OnTujianBtnClick", &PieceRender::OnTujianBtnClick)
        .Handler("OnBreakBtnClick", &PieceRender::OnBreakBtnClick);
}

// Each row hears the events of every piece and sorts them by id in its own listeners.
void PieceRender::OnCreate() {
    ARender::OnCreate();
    const auto service = PieceService::GetInstance();
    service->Listen(PieceService::PIECE_CHANGE, {this, &PieceRender::OnPieceChange});
    service->Listen(PieceService::BREAK_PIECE, {this, &PieceRender::OnBreakPiece});
}

// Data of another type leaves the row as it was. Otherwise the texts and the suit image are set in
// every case, to empty or hidden where they do not apply, so nothing of an earlier piece remains.
void PieceRender::OnSetData() {
    ARender::OnSetData();
    const Ptr<PieceForShowVO> piece = m_pData.As<PieceForShowVO>();
    if (!piece) return;
    // ShowCounts and setBtn read this member rather than the local, so it has to be set before
    // they run.
    pfsVO = piece;
    const PieceVO& row = *piece->pieceVO;
    const bool common = row.isCommonPiece;
    Icon->SetPicture(TResources::LoadSprite(piece->IconStr(), "png"));
    RareIcon->SetPicture(TResources::LoadSprite(piece->RareIconStr(), "png"));
    IconBG->SetActive(!common);
    ShowCounts();
    SetText(NameText, row.name);
    RareText->SetText(piece->RareStr());
    RareText->SetColor(SourceConfig::getRankColorByRank(piece->Rare));
    SetText(TypeText, LM::GetText("com@PieceType") + std::to_string(piece->type));
    // An id below 1 means no suit and is not looked up; an id that finds no suit hides the image
    // in the same way.
    const Ptr<SuitVO> suit = row.SuitID >= 1 ? SuitProxy::GetInstance()->FindDataVO(row.SuitID) : nullptr;
    if (suit) SuitImage->SetPicture(TResources::LoadSprite(suit->IconStr(), "png"));
    Show(SuitImage, bool(suit));
    const bool parms = !common && piece->type <= PieceVO::kBlueprint;
    SetText(parmText_1_N, parms ? piece->ParmStr1_N() : "");
    SetText(parmText_1_V, parms ? piece->ParmStr1_V() : "");
    SetText(parmText_2_N, parms ? piece->ParmStr2_N() : "");
    SetText(parmText_2_V, parms ? piece->ParmStr2_V() : "");
    // A common piece shows its own description, a technology piece that of its research if it has
    // one, and the rest show nothing.
    std::string total;
    if (common) {
        total = row.PieceDesc;
    } else if (piece->type == PieceVO::kTechnology && row.researchVO) {
        total = row.researchVO->Desc;
    }
    SetText(totalText, total);
    SetText(OriginText_1, LMForConf::GetText(row.getway));
    setBtn();
}

// With 12 held of 30, one text reads 12 and the other /30. A common piece shows no second number,
// as it is not itself combined.
void PieceRender::ShowCounts() {
    SetText(numHaveText, LM::GetFormat(pfsVO->pieceInfo->num));
    SetText(numText, pfsVO->pieceVO->isCommonPiece ? "" : "/" + std::to_string(pfsVO->pieceVO->MaxCount));
}

// Chooses between the two buttons, the first matching case winning: a common piece gets a disabled
// combine button, an unlocked or superseded piece the break button, and the rest a combine button
// enabled only if the service allows it.
void PieceRender::setBtn() {
    if (!pfsVO) return;
    const auto service = PieceService::GetInstance();
    const PieceVO& row = *pfsVO->pieceVO;
    const auto breakable = [&](bool bBreak) {
        Show(btn, !bBreak);
        Show(btnBreak, bBreak);
    };
    if (row.isCommonPiece) {
        breakable(false);
        BtnText->SetLangID("com@CombinePiece");
        btn->SetInteractable(false);
        return;
    }
    if (service->ThisPieceIDHaveUnlocked(pfsVO->id())) return breakable(true);
    if (row.type == PieceVO::kTechnology) {
        const auto& unlocked = LoginService::GetInstance()->Home()->piece_info->unlock_list;
        // With a technology of rarity 3 unlocked, a piece of the same TheTypeID at rarity 2 can be
        // broken, while another at rarity 3 cannot, since the comparison is strict. Unlocked ids
        // without a data row are passed over.
        const bool superseded = unlocked.Any([&](int id) {
            const Ptr<PieceVO> other = PieceProxy::GetInstance()->FindDataVO(id);
            // Only a technology piece supersedes another: other kinds share bind ids without being one technology.
            return other && other->type == PieceVO::kTechnology && other->TheTypeID() == row.TheTypeID() &&
                   other->Rare > row.Rare;
        });
        if (superseded) return breakable(true);
    }
    breakable(false);
    BtnText->SetLangID("com@CombinePiece");
    btn->SetInteractable(service->ThisPieceCanCombine(pfsVO->pieceInfo));
}

// Without a design centre the click ends in a message that depends on the kind. After that the
// count decides: 28 of 30 opens PieceCombineAlert, while 30 of 30 sends the request directly, with
// zeros because no common piece is spent.
void PieceRender::OnCombineBtnClick() {
    if (!pfsVO) return;
    if (!HasDesignCentre()) {
        const bool tech = pfsVO->type == PieceVO::kTechnology;
        Alert::Show(nullptr, LM::GetText(tech ? "com@CantCombineTechPiece" : "com@CantCombinePiece"));
        return;
    }
    if (pfsVO->pieceInfo->num < pfsVO->pieceVO->MaxCount) {
        PieceCombineAlert::Create()->SetData(pfsVO);
        return;
    }
    RecordCombine(*pfsVO);
    ButtonLoading::Show(PieceService::GetInstance()->ReqCombinePiece(pfsVO->id(), 0, 0), btn);
}

void PieceRender::OnTujianBtnClick() {
    if (!pfsVO || !pfsVO->pieceVO->isPieceRenderCanClick) return;
    const auto book = PictorialBookView::Creat();
    // The book opens even if no root is found; it then just gets no preview node.
    if (const Ref<Node> root = GetNode()->Root()) book->SetPreView(root, true);
    book->Init(pfsVO->id(), pfsVO->type);
}

void PieceRender::OnBreakBtnClick() {
    if (!pfsVO || pfsVO->pieceInfo->num <= 0) return;
    // Breaking cannot be undone: the player confirms it first.
    const int id = pfsVO->id();
    Alert::Show(LM::GetText("com@ConfirmBreakPiece", pfsVO->NameStr()),
                {this,
                 [this, id](const Value&) {
                     // The id is the one held at the click. If the row has been given another
                     // piece while the alert stood open, the answer is dropped.
                     if (pfsVO && pfsVO->id() == id)
                         ButtonLoading::Show(PieceService::GetInstance()->ReqDecomposePiece(id, 0, 0), btnBreak);
                 }},
                {}, {}, LM::GetText("com@BreakPiece"), LM::GetText("com@Cancel"));
}

// The row removes itself when its piece is gone or its count has reached zero. Otherwise the fresh
// record must replace pfsVO before the counts are drawn from it.
void PieceRender::OnPieceChange(int nPieceID) {
    if (!pfsVO) return;
    if (nPieceID == pfsVO->id()) {
        const Ptr<PieceForShowVO> fresh = PieceService::GetInstance()->GetPieceForShowVOByID(pfsVO->id());
        if (!fresh || fresh->pieceInfo->num == 0) return GetNode()->Destroy();
        pfsVO = fresh;
        ShowCounts();
    }
    // Runs for other pieces' changes too, because unlocking a higher technology can turn this
    // row's combine button into a break button.
    setBtn();
}

// Unlike OnPieceChange, this removes the row only when the service has no record of the piece; a
// count of zero is simply shown.
void PieceRender::OnBreakPiece(int nPieceID) {
    if (!pfsVO || nPieceID != pfsVO->id()) return;
    const Ptr<PieceForShowVO> fresh = PieceService::GetInstance()->GetPieceForShowVOByID(pfsVO->id());
    if (!fresh) return GetNode()->Destroy();
    pfsVO = fresh;
    ShowCounts();
    setBtn();
}

void PieceCombineAlert::Describe(Type<PieceCombineAlert>& type) {
    type.Field("Icon", &PieceCombineAlert::Icon)
        .Field("IconNum", &PieceCombineAlert::IconNum)
        .Field("Desc", &PieceCombineAlert::Desc)
        .Field("ConfirmToggle", &PieceCombineAlert::ConfirmToggle)
        .Field("CombineBtn", &PieceCombineAlert::CombineBtn)
        .Handler("OnToggleClick", &PieceCombineAlert::OnToggleClick)
        .Handler("OnCombineBtnClick", &PieceCombineAlert::OnCombineBtnClick)
        .Handler("Close", &PieceCombineAlert::DestroyCanvas);
}

Ref<PieceCombineAlert> PieceCombineAlert::Create() { return Instantiate<PieceCombineAlert>(kTemplate); }

void PieceCombineAlert::OnCreate() {
    BaseCanvas::OnCreate();
    // Brings the button into line with the toggle's initial state, before OnToggleClick has run.
    CombineBtn->SetInteractable(ConfirmToggle->IsOn());
}

// If the value is null or its kind has no common piece, Refresh is not scheduled and
// OnCombineBtnClick does nothing.
void PieceCombineAlert::SetData(const Ptr<PieceForShowVO>& value) {
    _data = value;
    _CommonData = value ? PieceService::GetInstance()->GetCommonPieceForShowVOByType(value->type) : nullptr;
    if (_CommonData) Reschedule(SHOW_VIEW_DELAY, &PieceCombineAlert::Refresh);
}

// For 28 held of 30 this gives 2. It needs _data, which both callers check first, and it is above
// zero when PieceRender opens the alert, as that happens only below MaxCount.
int PieceCombineAlert::CommonNeeded() const { return _data->pieceVO->MaxCount - _data->pieceInfo->num; }

void PieceCombineAlert::Refresh() {
    if (!_data || !_CommonData) return;
    Icon->SetPicture(TResources::LoadSprite(_CommonData->IconStr(), "png"));
    SetText(IconNum, LM::GetFormat(CommonNeeded()));
    SetText(Desc, LM::GetText("com@PieceCombineAlertDesc", _data->NameStr(), std::to_string(CommonNeeded()),
                              _CommonData->NameStr()));
}

void PieceCombineAlert::OnToggleClick(bool on) { CombineBtn->SetInteractable(on); }

void PieceCombineAlert::OnCombineBtnClick() {
    if (!_data || !_CommonData) return;
    // Disabled before the request goes out, so a second click cannot spend the common pieces
    // twice.
    CombineBtn->SetInteractable(false);
    RecordCombine(*_data);
    // The amount is worked out again here rather than taken from the text that Refresh drew.
    const uint32_t transaction =
        PieceService::GetInstance()->ReqCombinePiece(_data->id(), _CommonData->id(), CommonNeeded());
    ButtonLoading::Show(transaction, CombineBtn);
    Destroy();
}

} // namespace zen
