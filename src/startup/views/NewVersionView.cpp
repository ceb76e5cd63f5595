/*
 * Lists the what's-new entries and shows the chosen one in full. The view owns the selection: a
 * click on a row calls `OnSelectData`, which stores the entry, raises `OnSelectEvent` for the rows
 * and fills the large panel. Rows learn of the choice in two ways, from the event when it changes
 * and by asking the view when they receive their data. Both directions go through the static
 * instance, so rows check that it exists first.
 */
#include "startup/views/NewVersionView.h"

#include "core/TResources.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "startup/tables/NewVersionConfProxy.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

// Null until `SetGoTo` is called; until then a click on the button does nothing.
std::atomic<void (*)(int)> g_GoTo = nullptr;

constexpr const char* kTemplate = "ui/newVersion/NewVersionView";
constexpr float kPictureFadeSeconds = 0.3f;

void TypeOn(const Ref<TText>& text, const std::string& value) {
    if (!text) return;
    text->SetText(value);
    text->DoText();
}

} // namespace

void NewVersionView::Describe(Type<NewVersionView>& type) {
    type.Field("m_SimpleVList", &NewVersionView::m_SimpleVList)
        .Field("m_TitleText", &NewVersionView::m_TitleText)
        .Field("m_SubTitleText", &NewVersionView::m_SubTitleText)
        .Field("m_DescText", &NewVersionView::m_DescText)
        .Field("m_BGImage", &NewVersionView::m_BGImage)
        .Field("m_GotoButton", &NewVersionView::m_GotoButton)
        .Handler("OnGotoBtnClick", &NewVersionView::OnGotoBtnClick);
}

Ref<NewVersionView> NewVersionView::Create() { return Instantiate<NewVersionView>(kTemplate); }

void NewVersionView::OnCreate() {
    BaseCanvas::OnCreate();
    g_Instance = this;
}

void NewVersionView::OnStart() {
    BaseCanvas::OnStart();
    const List<Ptr<zen::NewVersionVO>> entries = NewVersionConfProxy::GetInstance()->GetDataVOList();
    if (entries.Empty()) return DestroyCanvas();
    // Chosen and shown before the list gets its data, because each row asks the view for the
    // current entry while it is being filled.
    m_NewVersionVO = entries.First();
    Show(m_NewVersionVO);
    m_SimpleVList->SetDataProvider(entries);
}

void NewVersionView::OnSelectData(const Ptr<zen::NewVersionVO>& entry) {
    // Stored before the event is raised, so a listener that asks the view during the event gets
    // the new entry.
    m_NewVersionVO = entry;
    OnSelectEvent(entry);
    Show(entry);
}

void NewVersionView::Show(const Ptr<zen::NewVersionVO>& entry) {
    TypeOn(m_TitleText, entry->Title);
    TypeOn(m_SubTitleText, entry->SubTitle);
    TypeOn(m_DescText, entry->Desc);
    TResources::LoadSprite(m_BGImage, entry->LargeIcon(), "png");
    // Starts fully transparent each time, so that every choice fades in over 0.3 seconds and not
    // just the first.
    m_BGImage->SetColor(Color::White().WithAlpha(0));
    Tween::Fade(m_BGImage, 1, kPictureFadeSeconds);
    // A go-to number of 0 means that the entry leads nowhere, so the button is hidden.
    m_GotoButton->SetActive(entry->GotoType != 0);
}

void NewVersionView::OnGotoBtnClick() {
    if (!m_NewVersionVO) return;
    // Loaded once into a local, so the pointer tested is the pointer called even if `SetGoTo` runs
    // in between.
    if (const auto go = g_GoTo.load()) go(m_NewVersionVO->GotoType);
}

void NewVersionView::SetGoTo(void (*go)(int type)) { g_GoTo = go; }

void NewVersionView::OnDestroy() {
    if (g_Instance == this) g_Instance = nullptr;
    BaseCanvas::OnDestroy();
}

void NewVersionRender::Describe(Type<NewVersionRender>& type) {
    type.Field("m_NormalIcon", &NewVersionRender::m_NormalIcon)
        .Field("m_ChooseIcon", &NewVersionRender::m_ChooseIcon)
        .Field("m_NormalBGIcon", &NewVersionRender::m_NormalBGIcon)
        .Field("m_ChooseBGIcon", &NewVersionRender::m_ChooseBGIcon)
        .Field("m_BGImage", &NewVersionRender::m_BGImage)
        .Field("m_Image", &NewVersionRender::m_Image)
        .Field("m_Text", &NewVersionRender::m_Text)
        .Field("m_IconImage", &NewVersionRender::m_IconImage)
        .Field("m_MaskImage", &NewVersionRender::m_MaskImage);
}

void NewVersionRender::OnStart() {
    if (NewVersionView::HasInstance()) {
        // The row adds itself as the target, which is what `RemoveTarget` in `OnDestroy` looks
        // for.
        NewVersionView::GetInstance()->OnSelectEvent.Add({this, &NewVersionRender::ShowSelection});
    }
}

void NewVersionRender::OnDestroy() {
    // Otherwise the view's event would go on naming a destroyed row. With no view registered there
    // is nothing to leave.
    if (NewVersionView::HasInstance()) NewVersionView::GetInstance()->OnSelectEvent.RemoveTarget(this);
}

void NewVersionRender::OnSetData() {
    ARender::OnSetData();
    m_NewVersionVO = m_pData.As<NewVersionVO>();
    // Data that is missing or of another type gives null here, and the row is recycled rather than
    // filled.
    if (!m_NewVersionVO) return Recycle();
    TResources::LoadSprite(m_Image, m_NewVersionVO->SmallIcon(), "png");
    m_Text->SetText(m_NewVersionVO->Title);
    // A row filled after the choice was made has missed the event, and a reused one still has the
    // look of its former entry.
    if (NewVersionView::HasInstance()) ShowSelection(NewVersionView::GetInstance()->NewVersionVO());
}

void NewVersionRender::ShowSelection(const Ptr<NewVersionVO>& selected) {
    if (!IsActiveAndEnabled() || !m_NewVersionVO) return;
    // Entries are matched by ID and not by pointer; with no selection the row takes its normal
    // look. The mask covers every row except the chosen one.
    const bool chosen = selected && selected->ID == m_NewVersionVO->ID;
    m_BGImage->SetPicture(chosen ? m_ChooseBGIcon : m_NormalBGIcon);
    m_IconImage->SetPicture(chosen ? m_ChooseIcon : m_NormalIcon);
    m_MaskImage->GetNode()->SetActive(!chosen);
}

void NewVersionRender::OnClickRender(const Vec3& position) {
    ARender::OnClickRender(position);
    // The row does not light itself: the view raises the event, which also lets the formerly
    // chosen row go dark.
    if (NewVersionView::HasInstance() && m_NewVersionVO) NewVersionView::GetInstance()->OnSelectData(m_NewVersionVO);
}

} // namespace zen
