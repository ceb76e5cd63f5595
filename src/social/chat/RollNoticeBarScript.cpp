/*
 * Rolls texts through a bar, one at a time. AddMessage starts an idle bar, and each text then
 * passes through NextText, MoveIn, Scroll and MoveOut, where the end of one step starts the next
 * and MoveOut leads back to NextText. m_bIsFinish tells whether this chain is at rest. InitScript
 * has to set up the label first, because the steps count on its left pivot and fitted width.
 */
#include "social/chat/RollNoticeBarScript.h"

#include "base/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/SizeFitter.h"

namespace zen {

void RollNoticeBarScript::Describe(Type<RollNoticeBarScript>& type) {
    type.Field("MoveInTweenDuration", &RollNoticeBarScript::MoveInTweenDuration)
        .Field("IsReverse", &RollNoticeBarScript::IsReverse)
        .Field("IsLoop", &RollNoticeBarScript::IsLoop)
        .Field("Text", &RollNoticeBarScript::Text);
}

// Looping is the default from creation on; setting IsLoop to false has to come after this.
void RollNoticeBarScript::OnCreate() { IsLoop = true; }

void RollNoticeBarScript::InitScript() {
    if (!Text) return Log::Error("需要添加Child,Text!");
    const Ref<Node> label = Text->GetNode();
    label->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    label->SetAnchoredPosition({});
    Text->SetText("");
    Ref<SizeFitter> fitter = label->GetComponent<SizeFitter>();
    if (!fitter) fitter = label->AddComponent<SizeFitter>();
    fitter->SetFit(SizeFitter::Fit::Both);
    // With bar and label both anchored and pivoted on the left, x 0 means that their left edges
    // meet. The positions in the steps below rely on it.
    GetNode()->SetPivot({0, 0.5f});
    label->SetAnchors({0, 0.5f}, {0, 0.5f});
    label->SetPivot({0, 0.5f});
    label->SetAnchoredPosition({});
}

void RollNoticeBarScript::AddMessage(const std::string& text, bool bInsertFront) {
    AddMessage(List<std::string>{text}, bInsertFront);
}

void RollNoticeBarScript::AddMessage(const List<std::string>& texts, bool bInsertFront) {
    if (bInsertFront) {
        // Inserting backwards keeps the order: A and B put before X give A, B, X.
        for (int i = texts.Count() - 1; i >= 0; --i) m_pTextList.Insert(0, texts[i]);
    } else {
        m_pTextList.AddRange(texts);
    }
    if (!m_bIsFinish) return;
    m_nTextIndex = 0;
    NextText();
}

// The pending step is either a tween or a delayed call, so both are stopped; a surviving call
// would run MoveIn after the clear.
void RollNoticeBarScript::Clear() {
    if (m_pTweener.IsActive()) m_pTweener.Kill();
    CancelCalls();
    m_bIsFinish = true;
    m_pTextList.Clear();
    PutLabelAt(0);
}

void RollNoticeBarScript::SetLabelShown(bool shown) const {
    Color colour = Text->GetColor();
    colour.a = shown ? 1.0f : 0.0f;
    Text->SetColor(colour);
}

float RollNoticeBarScript::BarWidth() const { return GetNode()->Size().x; }

float RollNoticeBarScript::LabelWidth() const { return Text ? Text->GetNode()->Size().x : 0; }

void RollNoticeBarScript::PutLabelAt(float x) const {
    if (!Text) return;
    const Ref<Node> label = Text->GetNode();
    label->SetAnchoredPosition({x, label->AnchoredPosition().y});
}

Tween RollNoticeBarScript::MoveTo(float x, float seconds) const {
    const Ref<Node> label = Text->GetNode();
    return Tween::MoveAnchored(label, {x, label->AnchoredPosition().y}, seconds);
}

void RollNoticeBarScript::NextText() {
    if (m_pTextList.Empty() || !Text) {
        m_bIsFinish = true;
        return;
    }
    m_bIsFinish = false;
    // A loop keeps its texts and wraps the index: three texts give 0, 1, 2, 0. Otherwise a text
    // leaves the list as it starts, so the list can be empty while the last one still rolls.
    if (IsLoop) {
        if (m_nTextIndex >= m_pTextList.Count()) m_nTextIndex = 0;
        Text->SetText(m_pTextList[m_nTextIndex]);
        m_nTextIndex = (m_nTextIndex + 1) % m_pTextList.Count();
    } else {
        Text->SetText(m_pTextList.First());
        m_pTextList.RemoveAt(0);
    }
    // Hidden, not switched off, so that its size follows the new text meanwhile.
    SetLabelShown(false);
    CallLater(kSizeDelay, &RollNoticeBarScript::MoveIn);
}

void RollNoticeBarScript::MoveIn() {
    const float bar = BarWidth();
    const float label = LabelWidth();
    m_pStartPosition = IsReverse ? -label : bar;
    m_pEndPosition = IsReverse ? bar - label : 0;
    PutLabelAt(m_pStartPosition);
    SetLabelShown(true);
    const float d = MoveInTweenDuration;
    // Time grows with the label: bar 400, label 200 and d 2 give 3 seconds. A bar without width
    // falls back to d.
    m_fDuration = bar > 0 ? d + d * label / bar : d;
    m_pTweener = MoveTo(m_pEndPosition, m_fDuration).OnComplete({this, &RollNoticeBarScript::Scroll});
}

void RollNoticeBarScript::Scroll() {
    const float bar = BarWidth();
    const float label = LabelWidth();
    // A label that fits is already fully visible. A longer one, say 600 in a bar of 400, moves on
    // from 0 to -200 until its far end shows; in reverse it goes from -200 to 0.
    if (label <= bar) return MoveOut();
    const float d = MoveInTweenDuration;
    m_pStartPosition = m_pEndPosition;
    m_pEndPosition = IsReverse ? 0 : bar - label;
    const float seconds = kScrollStretch * (d + d * (label - bar) / bar);
    m_pTweener =
        MoveTo(m_pEndPosition, seconds).SetEase(Ease::Linear).OnComplete({this, &RollNoticeBarScript::MoveOut});
}

// Leaves by the side opposite to the entry, in half the time MoveIn took.
void RollNoticeBarScript::MoveOut() {
    m_pStartPosition = m_pEndPosition;
    m_pEndPosition = IsReverse ? BarWidth() : -LabelWidth();
    m_pTweener = MoveTo(m_pEndPosition, m_fDuration / 2)
                     .SetEase(Ease::InQuad)
                     .OnComplete({this, &RollNoticeBarScript::NextText});
}

} // namespace zen
