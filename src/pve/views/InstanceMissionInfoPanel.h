#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"

namespace zen {

class Label;
struct StoryDialogVO;

/// The story tips of the stage: a chain of lines typed one after another over a background of the instance. The
/// stage's gate hides while a tip runs.
class InstanceMissionInfoPanel : public Component {
public:
    static void Describe(Type<InstanceMissionInfoPanel>& type);

    /// Starts the chain at that line; an empty one hides the panel. A line whose step is recorded changes nothing.
    void Show(const Ptr<StoryDialogVO>& line, int bgIndex);
    /// When a tip has stayed its time: the next line, or the panel hides.
    void OnFinished();

    const Ref<Node>& EnterObject() const { return m_EnterObject; }
    void SetEnterObject(const Ref<Node>& value) { m_EnterObject = value; }
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTyped();
    void ClearBackground();

    Ref<Label> m_MessageText;
    Ref<Node> m_BGTransform;
    Ref<Node> m_BGObject;
    Ref<Node> m_EnterObject;
    Tween m_Tweener;
    Ptr<StoryDialogVO> m_StoryDialogVO;
    int m_BGIndex = 0;
};

} // namespace zen
