#pragma once

#include "engine/anim/Tween.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class Image;
class Picture;
class ScrollView;
class SimpleTab;
class TEvent;
class TText;
struct ProgressInfo;

/// The research tree, a tab to each type, and the research that runs. Each tab's tree is laid out in the template by
/// placeholders, which put a node in their place when the tab first shows.
class ResearchView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/research/ResearchView";

    static void Describe(Type<ResearchView>& type);

    /// Opens on a type, from 1; 0 keeps the first tab.
    static Ref<ResearchView> Create(int nType);

    void OnAccBtnClick();
    /// Scrolls to the node that is being researched.
    void OnIconClick();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnTabChange(int nIndex);
    void RefreshProgress();
    void ShowProgress();

    int m_nType = 0;
    List<Ref<Node>> m_pContentArrary;
    Ref<SimpleTab> m_pSimpleTab;
    Ref<Node> m_pProgressPanel;
    Ref<Image> m_pProgressIconImage;
    Ref<TText> m_pProgressNameText;
    Ref<TText> m_pProgressLevelText;
    Ref<Image> m_pProgressBar;
    Ref<TText> m_pProgressTimeText;
    Ref<Button> m_pAccButton;
    Ref<Button> m_pHelpButton;
    Ref<ScrollView> m_pScrollRect;
    Tween m_pTweener;
    Ptr<ProgressInfo> m_pProgressInfo;
};

/// A tab of the research view: hidden below its type's station level, locked below the level that opens it.
class ResearchTypeButton : public Component {
public:
    static void Describe(Type<ResearchTypeButton>& type);

    void Refresh();

private:
    void OnStart() override;
    void OnTabChange(int nIndex);
    void OnClick();

    int m_Type = 1;
    Ptr<Picture> m_DisableSprite;
    Ref<SimpleTab> m_SimpleTab;
    Ref<Button> m_Button;
    Ref<TText> m_Text;
    Ptr<Picture> m_DefaultSprite;
};

/// A place of the tree: the class shown there, the node template, and the connectors that light up with it.
class ResearchRenderPosDelegate : public Component {
public:
    static void Describe(Type<ResearchRenderPosDelegate>& type);

    int m_Class = 0;
    Ptr<Template> m_ResearchRender;
    /// Drawn in colour once the class is complete.
    List<Ref<Node>> m_FinishedArrary;
    /// Drawn in colour while its next level can be researched.
    List<Ref<Node>> m_UnlockArrary;

private:
    void OnEnable() override;
};

} // namespace zen
