/*
 * Turns a world-event record into the story screen, both on opening and on a later change, through
 * SetWorldEventInfo. A stage travels to the list as a list of strings whose length carries its
 * state: one string for a future section, two for a passed one, three for the current one.
 * StoryVList picks the template by that length, and StoryListRender reads the same strings by
 * position, so the three places must change together. The current row calls back through
 * StoryView::GetInstance() to place the stage slider and the scroll. The background loads
 * asynchronously, and the panel fades in once that has ended, with or without a picture.
 */
#include "events/views/StoryView.h"

#include "base/Strings.h"
#include "core/CanvasGroupExtensionMethods.h"
#include "core/LM.h"
#include "core/TEvent.h"
#include "core/TResources.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "events/model/PvPService.h"
#include "events/tables/StoryConfProxies.h"
#include "social/model/RankingListService.h"
#include "startup/ABLoader.h"

namespace zen {
namespace {

constexpr std::string_view kTemplate = "ui/story/StoryView";
constexpr float kFadeTime = 0.6f;
// The entry length that marks the current stage: label, picture path and section ID.
constexpr int kCurrentStage = 3;

// Starts from the present fill amount, so a tween begun halfway does not jump. A missing image is
// skipped.
void Fill(const Ref<Image>& image, float amount) {
    if (!image) return;
    Tween::To(image, image->FillAmount(), amount, kFadeTime, [image](float value) { image->SetFillAmount(value); });
}

} // namespace

void StoryVList::Describe(Type<StoryVList>& type) { type.Field("m_FutureRender", &StoryVList::m_FutureRender); }

Ptr<Template> StoryVList::getRenderPrefab(const Value& data) {
    // Data that is not a list of strings gets the ordinary template.
    const Ptr<List<std::string>> entry = data.As<List<std::string>>();
    return entry && entry->Count() < 2 ? m_FutureRender : renderPrefab;
}

void StoryListRender::Describe(Type<StoryListRender>& type) {
    type.Field("m_Label", &StoryListRender::m_Label)
        .Field("m_Stage", &StoryListRender::m_Stage)
        .Field("m_Background", &StoryListRender::m_Background)
        .Field("m_Icon", &StoryListRender::m_Icon)
        .Field("m_CurrentBackground", &StoryListRender::m_CurrentBackground)
        .Field("m_CurrentIcon", &StoryListRender::m_CurrentIcon);
    // A template may leave these three out, so OnSetData tests them before use; the label must be
    // there.
    type.Optional({"m_Background", "m_Icon", "m_Stage"});
}

void StoryListRender::OnSetData() {
    // Cleared before the early returns, so a row that is given other data does not keep moving the
    // slider.
    m_IsCurrent = false;
    const Ptr<List<std::string>> entry = m_pData.As<List<std::string>>();
    if (!entry || entry->Empty()) return;
    m_Label->SetText((*entry)[0]);
    if (entry->Count() >= 2 && m_Stage) TResources::LoadSprite(m_Stage, (*entry)[1], "png");
    if (entry->Count() != kCurrentStage) return;
    if (m_Background) m_Background->SetPicture(m_CurrentBackground);
    if (m_Icon) m_Icon->SetPicture(m_CurrentIcon);
    m_IsCurrent = true;
    ARender::OnSetData();
}

void StoryListRender::RefreshView() {
    if (!m_IsCurrent) return;
    if (const Ref<StoryView> view = StoryView::GetInstance()) view->SetStageSlider(GetNode()->LocalPosition().y);
}

void StoryView::Describe(Type<StoryView>& type) {
    type.Field("m_BG1", &StoryView::m_BG1)
        .Field("m_BG2", &StoryView::m_BG2)
        .Field("m_StageSlider", &StoryView::m_StageSlider)
        .Field("m_PointSlider", &StoryView::m_PointSlider)
        .Field("m_PointText", &StoryView::m_PointText)
        .Field("m_Panel", &StoryView::m_Panel)
        .Field("m_Scroll", &StoryView::m_Scroll)
        .Field("StoryVList", &StoryView::StoryVList)
        .Handler("OnHide", &StoryView::OnHide);
}

Ref<StoryView> StoryView::Create(const Ptr<zen::WorldEventInfo>& record) {
    const auto view = Instantiate<StoryView>(kTemplate);
    // OnStart reads the record, so it has to be set before then.
    view->m_Record = record;
    return view;
}

void StoryView::OnCreate() {
    s_Instance = this;
    BaseCanvas::OnCreate();
    m_Content = StoryVList->GetNode();
    RankingListService::Started();
    PvPService::GetInstance()->Listen(PvPService::ON_WORLD_EVENT_CHANGE, {this, &StoryView::OnWorldEventChange});
}

void StoryView::OnStart() {
    BaseCanvas::OnStart();
    SetWorldEventInfo(m_Record);
}

void StoryView::OnDestroy() {
    // Another view may have taken the place since, and its entry must stay.
    if (s_Instance == this) s_Instance = nullptr;
    if (const auto events = PvPService::Existing())
        events->RemoveEventListener(PvPService::ON_WORLD_EVENT_CHANGE, {this, &StoryView::OnWorldEventChange});
    BaseCanvas::OnDestroy();
}

void StoryView::OnWorldEventChange(const Ptr<zen::WorldEventInfo>& record) { SetWorldEventInfo(record); }

void StoryView::SetWorldEventInfo(const Ptr<zen::WorldEventInfo>& record) {
    // A null record means that the event is over, so the view closes.
    if (!record) return Destroy();
    m_Record = record;
    m_Chapter = StoryChapterConfProxy::GetInstance()->GetDataVOByID(record->id);
    m_Section = StorySectionConfProxy::GetInstance()->GetDataVOByID(record->main_id);
    SetBackGround(m_Section->BackgroundIcon());
    m_PointSlider->SetMax(static_cast<float>(m_Section->Point));
    m_PointSlider->SetValue(static_cast<float>(record->main_point));
    m_PointText->SetText(LM::GetText("com@Slash", LM::GetFormat(record->main_point), LM::GetFormat(m_Section->Point)));
    List<Value> stages;
    const int count = m_Chapter->SectionList.Count();
    for (int i = 0; i < count; ++i) {
        const Ptr<zen::StorySectionVO>& section = m_Chapter->SectionList[i];
        List<std::string> entry{LM::GetSeparateText(i + 1, count)};
        // Sections compare by ID, not by position. With IDs 11, 12, 13 and main_id 12, the entries
        // hold 2, 3 and 1 strings: passed, current, future.
        if (section->ID <= record->main_id) entry.Add(section->SmallIcon());
        if (section->ID == record->main_id) entry.Add(std::to_string(section->ID));
        stages.Add(entry);
    }
    StoryVList->SetDataProvider(stages);
}

void StoryView::SetStageSlider(float y) {
    m_StageSlider->SetMax(m_Content->Size().y);
    // The row's offset may be negative, while the slider takes a distance. The scroll position
    // runs opposite to the slider: with a height of 1000 and y at -250, a slider that starts at
    // zero stands at a quarter and the scroll goes to 0.75.
    m_StageSlider->SetValue(std::abs(y));
    m_Scroll->SetVerticalPosition(1 - m_StageSlider->Fraction());
}

void StoryView::SetBackGround(const std::string& path) {
    // "ui/Story/Bg1" gives the bundle "ui/story" and the name "Bg1"; just the bundle is
    // lowercased. Without a slash the whole path serves as both.
    const size_t cut = path.rfind('/');
    const std::string bundle = ToLower(path.substr(0, cut));
    const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    ABLoader::loadAssetAsync<Picture>(name, bundle,
                                      {this, [this](const Ptr<Picture>& picture) { ShowBackground(picture); }});
}

void StoryView::ShowBackground(const Ptr<Picture>& picture) {
    if (!picture) {
        // A failed load must still bring up the panel, after the time that the fade would have
        // taken.
        CallLater(kFadeTime, [this] { CanvasGroupExtensionMethods::SetTweenActive(m_Panel, true, true, kFadeTime); });
        return;
    }
    m_BG2->SetPicture(picture);
    Fill(m_BG1, 0);
    // Written out instead of calling Fill, which returns no tween to attach the completion to.
    Tween::To(m_BG2, m_BG2->FillAmount(), 1.0f, kFadeTime, [image = m_BG2](float value) {
        image->SetFillAmount(value);
    }).OnComplete({this, [this] { CanvasGroupExtensionMethods::SetTweenActive(m_Panel, true, true, kFadeTime); }});
}

void StoryView::OnHide() { CanvasGroupExtensionMethods::SetTweenActive(m_Panel, false, true, kFadeTime); }

} // namespace zen
