#pragma once

#include "engine/anim/Tween.h"

namespace zen {

class ATuto;
class Label;
struct SubTutoVO;

/// The dialogue of a lesson's step. It types its lines one by one: a tap anywhere completes the line being typed, the
/// next tap shows the next line, and a tap after the last closes it. It goes by itself as soon as its lesson is on
/// another step or gone. While it is open the main menu and the side panel hide, and so do the step pointers.
class TutoView : public Component {
public:
    static void Describe(Type<TutoView>& type);

    static constexpr char kTemplate[] = "ui/tuto/TutoView";
    /// Before the open windows close behind an ordinary row.
    static constexpr float kCloseViewsDelay = 0.1f;
    static constexpr float kCloseTime = 0.1f;

    /// The dialogue now open.
    static const Ref<TutoView>& instance() { return g_Instance; }
    /// Opens the row's lines; the caller then sets `step` and `tuto`.
    static Ref<TutoView> create(const Ptr<SubTutoVO>& row);

    Ref<Label> DescText;
    Ptr<SubTutoVO> subTutoVO;
    List<std::string> descArr;
    Ref<ATuto> tuto;
    int step = 0;
    float DoTextTime = 0.3f;
    bool DoTextFinish = false;
    std::string currentStr;
    Tween ter;
    bool isInclose = false;

    /// Bound to the skip button: ends the lesson at once, where the lesson allows that.
    void OnSkipClick();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void ShowNextLine();
    void Close();
    bool OwnerGone() const;

    Ref<Node> m_SkipButton;
    /// The window, and where it shrinks to on closing.
    Ref<Node> m_Panel;
    Ref<Node> m_Target;

    static inline Ref<TutoView> g_Instance;
};

} // namespace zen
