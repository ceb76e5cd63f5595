#pragma once

#include "engine/scene/Component.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Animator;
class Picture;

/// A pop-up notice with a text, an icon and a sound. Notices queue: one shows at a time, in the order they came,
/// and the next shows once the one before is gone. The template closes it.
class NoticeView : public Component {
public:
    static void Describe(Type<NoticeView>& type);

    static Ref<NoticeView> Show(const std::string& strDesc, const Ptr<Picture>& pIcon = {}, bool bPlaySound = true);
    static int QueueLength() { return m_pNoticeViewList.Count(); }
    static void ResetQueue();

    bool IsShown() const { return m_bIsShow; }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void ShowNow();
    static void ClearQueue(const std::string& scene);

    std::string m_strDesc;
    Ptr<Picture> m_pIconSprite;
    bool m_bPlaySound = true;
    bool m_bIsShow = false;
    Ref<Node> m_pPanel;
    Ref<Animator> m_pAnimator;

    static inline List<Ref<Node>> m_pNoticeViewList;
    static inline bool g_ListensToLoads = false;
};

/// An alert window for one kind of notice; the kind picks what its template shows.
class NoticeAlertView : public BaseCanvas {
public:
    static Ref<NoticeAlertView> Create(int nType);
    int Type() const { return m_Type; }

private:
    int m_Type = 0;
};

} // namespace zen
