#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"

namespace zen {

class Label;

/// A marquee: texts roll through the bar one after another, and a text wider than the bar scrolls to its end before
/// it leaves. In loop mode (always, once set up) the texts repeat until cleared.
class RollNoticeBarScript : public Component {
public:
    static void Describe(Type<RollNoticeBarScript>& type);

    /// Time for the label to settle into its size before it moves.
    static constexpr float kSizeDelay = 0.15f;
    /// The scroll of a wide text takes this much longer than its share of a move-in.
    static constexpr float kScrollStretch = 1.2f;

    void InitScript();
    void AddMessage(const std::string& text, bool bInsertFront = false);
    void AddMessage(const List<std::string>& texts, bool bInsertFront = false);
    void Clear();

    bool IsFinish() const { return m_bIsFinish; }
    /// Of the move running now.
    float Duration() const { return m_fDuration; }

    float MoveInTweenDuration = 2;
    /// Left to right instead of right to left.
    bool IsReverse = false;
    bool IsLoop = false;
    Ref<Label> Text;

protected:
    void OnCreate() override;

private:
    void NextText();
    void MoveIn();
    void Scroll();
    void MoveOut();
    float BarWidth() const;
    float LabelWidth() const;
    void PutLabelAt(float x) const;
    void SetLabelShown(bool shown) const;
    Tween MoveTo(float x, float seconds) const;

    List<std::string> m_pTextList;
    bool m_bIsFinish = true;
    int m_nTextIndex = 0;
    float m_pStartPosition = 0;
    float m_pEndPosition = 0;
    float m_fDuration = 0;
    Tween m_pTweener;
};

} // namespace zen
