/*
 * Feeds the radar list, its rows and the count panel from RadarService, with timers that run once
 * a second. RadarView fills its list after a delay. The first row to get data while nothing is
 * chosen selects itself and passes its entry to SetView, which starts the timer of the detail
 * text. Each row also has a timer of its own: when its fleet arrives, the row destroys itself and
 * then calls OnRenderNumChange, which moves the selection, rewrites the title or closes the view.
 * RadarPanel shares no state with the view and reads the service again on each refresh.
 */
#include "radar/views/RadarView.h"

#include "core/LM.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/anim/Tween.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutItem.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "radar/model/RadarService.h"
#include "radar/tables/RadarProxy.h"
#include "radar/views/RadarEntryText.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"
#include "ui/view/PartHelpers.h"
#include "ui/widgets/NumPanel.h"

namespace zen {

namespace {

using view_parts::SetText;

} // namespace

void RadarView::Describe(Type<RadarView>& type) {
    type.Field("SVList", &RadarView::SVList)
        .Field("ListTitleText", &RadarView::ListTitleText)
        .Field("DescText", &RadarView::DescText)
        .Field("DescIcon", &RadarView::DescIcon)
        .Handler("OnGoToBtnClick", &RadarView::OnGoToBtnClick)
        .Handler("CloseView", &RadarView::CloseView);
}

Ref<RadarView> RadarView::Create() { return Instantiate<RadarView>(kTemplate); }

void RadarView::OnStart() {
    BaseCanvas::OnStart();
    // The list is filled only after this delay. Until a row is chosen DataVO is empty, so the
    // timer and the button handler both test it.
    Reschedule(SHOW_VIEW_DELAY, &RadarView::RefreshView);
}

void RadarView::OnDestroy() {
    // The timer calls a method of this view, so it stops before the base class tears the view
    // down.
    m_Coroutine.Cancel();
    BaseCanvas::OnDestroy();
}

void RadarView::RefreshView() {
    const List<Ptr<AdvancedRadarVO>> entries = RadarService::GetInstance()->GetAdvancedRadarVOList();
    SVList->SetDataProvider(entries);
    // The number of entries the rows were built from. OnRenderNumChange compares the service's
    // current count with it to find out whether entries have come or gone.
    RenderNum = entries.Count();
    SetText(ListTitleText, LM::GetText("com@RadarViewListTitle", RenderNum));
}

void RadarView::SetView(const Ptr<AdvancedRadarVO>& arvo) {
    // An entry without a positive type changes nothing: the former selection and its timer stay,
    // and isSetFirstData keeps its value.
    if (!arvo || !arvo->RadarInfo || arvo->RadarInfo->type <= 0) return;
    // From here on a first row that gets new data no longer selects itself, so a choice made by
    // the player survives a refill of the list.
    isSetFirstData = true;
    DataVO = arvo;
    const DBRadarInfo& entry = *arvo->RadarInfo;
    if (RadarEntryText::IsCloaked(entry)) {
        SetText(DescText, RadarEntryText::CloakedText(entry));
    } else {
        // Kept because the timer puts the time left behind it every second. A cloaked entry leaves
        // the old content here, which does no harm since the timer returns before it uses it.
        m_Content = RadarEntryText::Content(entry);
        SetText(DescText, m_Content);
    }
    // An entry without army_show_info counts as no monster and gets the second picture.
    const bool monster = entry.army_show_info && entry.army_show_info->ani_param > 0;
    DescIcon->SetPicture(TResources::LoadSprite(monster ? "icon/radar/big_1" : "icon/radar/big_2", "png"));
    // Each selection counts its own fleet down; the last one may have stopped at its fleet's arrival.
    m_Coroutine.Cancel();
    // Starts without delay, so the time joins the text at once. It has to come after m_Content is
    // set, because the first call already reads it.
    m_Coroutine = CallEvery(0, 1, &RadarView::SetCoreBuffProgressPercent);
}

void RadarView::SetCoreBuffProgressPercent() {
    if (!DataVO || !DataVO->RadarInfo) return;
    const DBRadarInfo& entry = *DataVO->RadarInfo;
    // Asked for anew on each call instead of counting a number down, so late or skipped calls do
    // not add up to a wrong time.
    const int64_t left = RadarEntryText::SecondsLeft(entry);
    // Tested before the cloak, so that the text of a cloaked fleet also disappears on arrival
    // although its time is not shown.
    if (left <= 0) {
        SetText(DescText, "");
        return m_Coroutine.Cancel();
    }
    if (RadarEntryText::IsCloaked(entry)) return;
    SetText(DescText, m_Content + TimeUtil::GetTimeString(left));
}

// Called by a row that has just destroyed itself. If RenderNum is 3 and the service now has 2
// entries, the first row is chosen; if it still has 3, the selection stays and only the title is
// written again.
void RadarView::OnRenderNumChange() {
    const int count = RadarService::GetInstance()->GetAdvancedRadarVOList().Count();
    if (count != RenderNum) {
        const List<Ref<ARender>> rows = SVList->Rows();
        if (const Ref<ARender> first = rows.GetOr(0)) {
            if (const auto row = first.As<RadarViewRender>()) {
                // Goes through the row's click handling, like a touch by the player, and then
                // tells the list which row is chosen, so that the list and the detail text agree.
                row->OnPointerClick({});
                SVList->refreshSelectedRender(row->GetNode());
            }
        }
    }
    if (count == 0) return CloseView();
    SetText(ListTitleText, LM::GetText("com@RadarViewListTitle", count));
}

void RadarView::OnGoToBtnClick() {
    if (!DataVO || !DataVO->RadarInfo) return;
    // Must come before CloseView, which destroys the view that holds the entry.
    RadarEntryText::GoTo(*DataVO->RadarInfo);
    CloseView();
}

void RadarViewRender::Describe(Type<RadarViewRender>& type) {
    type.Field("Panel_Select", &RadarViewRender::Panel_Select)
        .Field("Panel_Normal", &RadarViewRender::Panel_Normal)
        .Field("Icon_S", &RadarViewRender::Icon_S)
        .Field("Icon_N", &RadarViewRender::Icon_N)
        .Field("m_TitleText1", &RadarViewRender::m_TitleText1)
        .Field("m_TitleText2", &RadarViewRender::m_TitleText2)
        .Field("m_TimeText", &RadarViewRender::m_TimeText)
        .Field("m_SelectLayoutElement", &RadarViewRender::m_SelectLayoutElement)
        .Field("m_NormalLayoutElement", &RadarViewRender::m_NormalLayoutElement)
        .Field("m_LayoutElement", &RadarViewRender::m_LayoutElement);
}

void RadarViewRender::OnCreate() {
    ARender::OnCreate();
    m_UpdateSelectRender = true;
    rview = GetNode()->Root()->GetComponent<RadarView>();
}

void RadarViewRender::OnSetData() {
    ARender::OnSetData();
    const Ptr<AdvancedRadarVO> entry = m_pData.As<AdvancedRadarVO>();
    if (!entry || !entry->RadarWarningVO) return;
    // Looked up again in case the row was not yet below the view when it was created.
    if (!rview) rview = GetNode()->Root()->GetComponent<RadarView>();
    const Ptr<Picture> icon = TResources::LoadSprite(entry->IconStr(), "png");
    for (const Ref<Image>& image : {Icon_S, Icon_N}) {
        if (image) image->SetPicture(icon);
    }
    // Both looks get the same title and icon, so changing between them later only switches panels.
    SetText(m_TitleText1, entry->RadarWarningVO->TitleText);
    SetText(m_TitleText2, entry->RadarWarningVO->TitleText);
    SetText(m_TimeText, "");
    // Only the first row may choose itself, and only while nothing is chosen. SetView then sets
    // isSetFirstData, so the same row takes the other branch when it gets data again.
    if (m_nRenderOrder == 0 && rview && !rview->isSetFirstData) {
        OnClickRender({});
        OnSelect();
    } else {
        OnDisSelect();
    }
    // A row can be given new data while its old timer runs; without this two timers would write
    // the same text.
    m_Countdown.Cancel();
    m_Countdown = CallEvery(0, 1, &RadarViewRender::Tick);
}

void RadarViewRender::Tick() {
    const Ptr<AdvancedRadarVO> entry = m_pData.As<AdvancedRadarVO>();
    if (!entry || !entry->RadarInfo) return m_Countdown.Cancel();
    const int64_t left = RadarEntryText::SecondsLeft(*entry->RadarInfo);
    if (left <= 0) {
        SetText(m_TimeText, "");
        m_Countdown.Cancel();
        // The view is copied to a local because DestroyCanvas destroys the node this row belongs
        // to, and the row's members should not be read after that. The view is told last, when the
        // row is already on its way out.
        const Ref<RadarView> view = rview;
        DestroyCanvas();
        if (view) view->OnRenderNumChange();
        return;
    }
    SetText(m_TimeText, LM::GetText("com@TimeWithParam", TimeUtil::GetTimeString(left)));
}

void RadarViewRender::OnClickRender(const Vec3&) {
    const Ptr<AdvancedRadarVO> entry = m_pData.As<AdvancedRadarVO>();
    if (rview && entry) rview->SetView(entry);
}

void RadarViewRender::ResizeTo(const Ref<LayoutItem>& look) {
    if (!m_LayoutElement || !look) return;
    const Ref<LayoutItem> item = m_LayoutElement;
    const Vec2 from{item->PreferredWidth(), item->PreferredHeight()};
    const Vec2 to{look->PreferredWidth(), look->PreferredHeight()};
    // The callback holds the layout item and not the row, since the row may be destroyed within
    // the resize time. The size moves in a straight line: from a width of 200 to 300, t = 0.5
    // gives 200 + 100 * 0.5 = 250.
    Tween::Progress(item, kResizeTime, {item, [item, from, to](float t) {
                                            if (item) item->SetPreferred(from + (to - from) * t);
                                        }});
}

void RadarViewRender::OnSelect() {
    Panel_Select->SetActive(true);
    Panel_Normal->SetActive(false);
    ResizeTo(m_SelectLayoutElement);
}

void RadarViewRender::OnDisSelect() {
    Panel_Select->SetActive(false);
    Panel_Normal->SetActive(true);
    ResizeTo(m_NormalLayoutElement);
}

void RadarViewRender::DestroyCanvas() {
    m_Countdown.Cancel();
    GetNode()->Destroy();
}

void RadarPanel::Describe(Type<RadarPanel>& type) {
    type.Field("m_pNumPanel", &RadarPanel::m_pNumPanel)
        .Field("pCanvasGroup", &RadarPanel::pCanvasGroup)
        .Handler("OnBtnClick", &RadarPanel::OnBtnClick);
}

void RadarPanel::OnCreate() {
    RadarService::GetInstance()->Listen(RadarService::RSP_RADAR_INFO_CHANGE, {this, &RadarPanel::RspRadarInfoChange});
}

// Hides by transparency and leaves the node active, so the timer and the service's event can bring
// the panel back. Without the other two settings the invisible panel would still take touches.
void RadarPanel::SetShown(bool bShown) {
    pCanvasGroup->SetAlpha(bShown ? 1.0f : 0.0f);
    pCanvasGroup->SetInteractable(bShown);
    pCanvasGroup->SetBlocksPointer(bShown);
}

void RadarPanel::OnStart() {
    const auto entries = RadarService::GetInstance()->getEffectiveDBRadarInfoList();
    _cor.Cancel();
    if (entries.Empty()) {
        SetShown(false);
    } else {
        m_pNumPanel->SetValue(entries.Count());
        // A single entry whose fleet has already arrived keeps the panel hidden. With two or more
        // entries it is shown whatever the time left of the first.
        SetShown(entries.Count() != 1 || RadarEntryText::SecondsLeft(*entries[0]) > 0);
        if (GetNode()->IsActive()) _cor = CallEvery(0, 1, &RadarPanel::refreshView);
    }
    // Refreshes once more after the delay even if the list was empty, for entries that come in
    // meanwhile.
    Reschedule(BaseCanvas::SHOW_VIEW_DELAY, &RadarPanel::refreshView);
}

void RadarPanel::refreshView() {
    const auto entries = RadarService::GetInstance()->getEffectiveDBRadarInfoList();
    if (entries.Empty()) {
        SetShown(false);
        // Nothing is left to count, so the timer ends. Later changes reach this method through the
        // service's event.
        return _cor.Cancel();
    }
    m_pNumPanel->SetValue(entries.Count());
    // This can only show the panel. If the first entry has no time left, the panel stays as it
    // was; hiding is left to the empty list above.
    if (RadarEntryText::SecondsLeft(*entries[0]) > 0) SetShown(true);
}

void RadarPanel::OnBtnClick() {
    // The transparency doubles as the shown flag. SetShown writes exactly 0 or 1, so comparing for
    // equality works here.
    if (!pCanvasGroup || pCanvasGroup->Alpha() != 1.0f) return;
    // Runs before the radar view is made, so that the new view is not among the popups it
    // destroys.
    DestroyAllPopupViewsCommand().Excute();
    if (!RadarService::GetInstance()->GetAdvancedRadarVOList().Empty()) RadarView::Create();
    refreshView();
}

void RadarPanel::OnDestroy() { _cor.Cancel(); }

} // namespace zen
