#pragma once

#include "core/Callback.h"
#include "engine/anim/Tween.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Label;
struct Position;

/// A small panel of advice: its lines come one per tap, and a go-to button, when there is a place or an action to go
/// to, leads there while the panel stays open. Views of other features open it to explain what just happened.
class TutoAlert : public BaseCanvas {
public:
    static void Describe(Type<TutoAlert>& type);

    static constexpr char kTemplate[] = "ui/TutoAlert";
    /// Typing time of a whole line.
    static constexpr float kTypingTime = 0.085f;

    static Ref<TutoAlert> Show(const std::string& strText, const Ptr<Position>& pPosition, bool bUseDoText,
                               const Callback<>& pGotoCallback);
    static Ref<TutoAlert> Show(const List<std::string>& pTextList, const Ptr<Position>& pPosition, bool bUseDoText);

    void OnClick();
    void OnGotoBtnClick();

    Ref<Label> m_Text;
    Ref<Node> m_GotoButton;
    List<std::string> m_TextList;
    Ptr<Position> m_Position;
    bool m_UseDoText = false;
    Callback<> gotoCallBack;
    Tween m_Tweener;

private:
    void OnStart() override;
    void ShowNextLine();
};

} // namespace zen
