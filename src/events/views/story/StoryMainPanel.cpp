/*
 * Fills the story text page and follows how far the player reads. Enabling resets the page and
 * types a shortened text; when the typing ends, the read-all control appears. OnButtonClick swaps
 * in the full text, unlocks scrolling and sets m_Complete, which lets OnScroll schedule the
 * reading report. Sending the report clears m_Complete again, so one opening of the full text
 * yields at most one report.
 */
#include "events/views/story/StoryMainPanel.h"

#include "base/Strings.h"
#include "core/LM.h"
#include "core/TExtensionMethods.h"
#include "core/TResources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "events/tables/StoryConfProxies.h"
#include "events/views/StoryView.h"
#include "events/views/story/PokedexView.h"
#include "platform/analytics/AnalyticsManager.h"
#include "ui/list/SimpleVList.h"

namespace zen {
namespace {

constexpr int kChinese = 1;
constexpr int kChinesePreview = 50;
constexpr int kPreview = 100;
constexpr std::string_view kEllipsis = "......";
constexpr float kTypingDelay = 0.6f;
constexpr float kSecondsPerCharacter = 0.05f;
constexpr float kReadDelay = 0.15f;
constexpr float kOutline = 1.5f;
constexpr Color kOutlineColor = Color::FromBytes(5, 10, 24, 216);

} // namespace

void StoryMainPanel::Describe(Type<StoryMainPanel>& type) {
    type.Field("m_Text", &StoryMainPanel::m_Text)
        .Field("m_ReadAll", &StoryMainPanel::m_ReadAll)
        .Field("m_Tasks", &StoryMainPanel::m_Tasks)
        .Field("m_TextBackground", &StoryMainPanel::m_TextBackground)
        .Field("m_Picture", &StoryMainPanel::m_Picture)
        .Handler("OnButtonClick", &StoryMainPanel::OnButtonClick)
        .Handler("OnPokedexBtnClick", &StoryMainPanel::OnPokedexBtnClick)
        .Handler("OnScroll", &StoryMainPanel::OnScroll)
        .Handler("AnalyticsCustomEvent", &StoryMainPanel::AnalyticsCustomEvent);
}

int StoryMainPanel::PreviewLength(int language) { return language == kChinese ? kChinesePreview : kPreview; }

// Length counts UTF-16 units, not bytes, so multi-byte text is not cut too early. At length 100, a
// text of 100 units is returned whole, while one of 120 becomes 100 units plus six dots.
std::string StoryMainPanel::Preview(const std::string& text, int length) {
    if (Utf16Length(text) <= length) return text;
    return Utf16Substring(text, 0, length) + std::string(kEllipsis);
}

void StoryMainPanel::OnCreate() {
    // The journeys read the title by this path; the template binds the rest.
    m_Title = TExtensionMethods::GetTUI<Label>(this, "Panel_Title/Text");
    m_Scroll = TExtensionMethods::GetTScrollRect(this, "Scroll View");
}

void StoryMainPanel::OnEnable() {
    m_Scroll->SetVertical(false);
    m_Scroll->SetVerticalPosition(0);
    m_Text->SetText("");
    m_ReadAll->SetActive(false);
    m_TextBackground->SetActive(false);
    m_Complete = false;
    const Ref<StoryView>& view = StoryView::GetInstance();
    if (!view || !view->StorySectionVO()) return;
    const Ptr<StorySectionVO>& section = view->StorySectionVO();
    m_Title->SetText(section->Title);
    TResources::LoadSprite(m_Picture, section->LargeIcon(), "png");
    m_FullText = section->GetDesc("");
    const std::string preview = Preview(m_FullText, PreviewLength(LM::CURRENT_LANG()));
    // A tween left from an earlier enabling would go on writing to the same label and could reveal
    // the read-all control too soon.
    m_Typewriter.Kill();
    // The duration grows with the text to keep the typing pace even: a cut preview of 106 units
    // takes 5.3 seconds, after the 0.6 second delay.
    m_Typewriter = Tween::TypeText(m_Text, preview, kSecondsPerCharacter * static_cast<float>(Utf16Length(preview)))
                       .SetDelay(kTypingDelay)
                       .OnComplete({this, [this] { m_ReadAll->SetActive(true); }});
    m_Text->SetOutline(kOutline, kOutlineColor);
    m_Tasks->SetDataProvider(section->TaskList);
}

void StoryMainPanel::OnButtonClick() {
    // Stopped first, or the typing could overwrite the full text and bring the read-all control
    // back.
    m_Typewriter.Kill();
    m_Scroll->SetVertical(true);
    m_Scroll->SetVerticalPosition(0);
    m_Text->SetOutline(0, kOutlineColor);
    m_Text->SetText(m_FullText);
    m_ReadAll->SetActive(false);
    m_TextBackground->SetActive(true);
    // Set last, so a scroll event caused by the repositioning above is not taken for reading.
    m_Complete = true;
}

void StoryMainPanel::OnScroll(Vec2 position) {
    if (!m_Complete) return;
    // Each scroll event withdraws the pending report. Only a position still at the end after
    // kReadDelay counts, so brushing the end and scrolling back reports nothing.
    CancelCall(&StoryMainPanel::AnalyticsCustomEvent);
    if (position.y <= 0) CallLater(kReadDelay, &StoryMainPanel::AnalyticsCustomEvent);
}

void StoryMainPanel::AnalyticsCustomEvent() {
    const auto analytics = AnalyticsManager::Existing();
    const Ref<StoryView>& view = StoryView::GetInstance();
    if (!analytics || !view || !view->StoryChapterVO() || !view->StorySectionVO()) return;
    // Cleared only once the report can be sent; after the early return above, a later scroll to
    // the end may try again.
    m_Complete = false;
    analytics->CustomEvent("story_read", view->StoryChapterVO()->ID, view->StorySectionVO()->ID);
}

void StoryMainPanel::OnPokedexBtnClick() {
    SendAnalyticsEvent("btn_story", "story");
    const Ref<StoryView>& view = StoryView::GetInstance();
    PokedexView::Create(view ? view->GetNode() : Ref<Node>());
}

void StoryTaskRender::OnSetData() {
    ARender::OnSetData();
    // The list data is a task id. Other data, or an id without a task, leaves the text empty.
    const Ptr<TaskVO> task = m_pData.Is<int>() ? TaskConfProxy::GetInstance()->FindDataVO(m_pData.To<int>()) : nullptr;
    TExtensionMethods::GetTUI<Label>(this, "Text")->SetText(task ? task->Desc : "");
}

} // namespace zen
