/*
 * Opens an advice panel and works through its list of lines from the front. The Show overloads
 * only fill in a new instance, and OnStart reads those fields, so they must be set before it runs.
 * From then on OnClick decides by the tween and by what is left in the list: finish the typing,
 * show the next line or close.
 */
#include "tutorial/views/TutoAlert.h"

#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "galaxy/scene/HandleMoveToPosCommand.h"

namespace zen {
namespace {

/// What stands in for the letters not typed yet.
constexpr char kScramble[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

} // namespace

void TutoAlert::Describe(Type<TutoAlert>& type) {
    type.Field("m_Text", &TutoAlert::m_Text)
        .Field("m_GotoButton", &TutoAlert::m_GotoButton)
        .Handler("OnClick", &TutoAlert::OnClick)
        .Handler("OnGotoBtnClick", &TutoAlert::OnGotoBtnClick);
}

Ref<TutoAlert> TutoAlert::Show(const std::string& strText, const Ptr<Position>& pPosition, bool bUseDoText,
                               const Callback<>& pGotoCallback) {
    const Ref<TutoAlert> alert = Show(List<std::string>{strText}, pPosition, bUseDoText);
    // Set after the list overload returns, yet it has to be there before OnStart, which shows the
    // go-to button by it.
    alert->gotoCallBack = pGotoCallback;
    return alert;
}

Ref<TutoAlert> TutoAlert::Show(const List<std::string>& pTextList, const Ptr<Position>& pPosition, bool bUseDoText) {
    const Ref<TutoAlert> alert = Instantiate<TutoAlert>(kTemplate);
    alert->m_TextList = pTextList;
    alert->m_Position = pPosition;
    alert->m_UseDoText = bUseDoText;
    return alert;
}

void TutoAlert::OnStart() {
    BaseCanvas::OnStart();
    if (m_TextList.Empty()) return Destroy();
    m_GotoButton->SetActive(m_Position || gotoCallBack);
    ShowNextLine();
}

void TutoAlert::ShowNextLine() {
    // The list must not be empty here; both callers check that first.
    const std::string line = m_TextList.RemoveAt(0);
    if (!m_UseDoText) return m_Text->SetText(line);
    m_Text->SetText("");
    // The label and the line are captured by value, because the locals are gone while the tween is
    // still typing.
    const Ref<Label> text = m_Text;
    m_Tweener = Tween::Progress(text, kTypingTime, [text, line](float t) {
                    text->SetText(Tween::PartlyTyped(line, t, {.scramble = kScramble}));
                }).SetEase(Ease::Linear);
}

void TutoAlert::OnClick() {
    if (m_Tweener.IsActive()) return m_Tweener.Complete();
    if (m_TextList.Empty()) return DestroyCanvas();
    ShowNextLine();
}

void TutoAlert::OnGotoBtnClick() {
    // A position takes precedence: when both are set, the callback is not called.
    if (m_Position) return HandleMoveToPosCommand().Excute(m_Position);
    if (gotoCallBack) gotoCallBack();
}

} // namespace zen
