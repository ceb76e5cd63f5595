#pragma once

#include "base/Multicast.h"
#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Image;
class NewVersionVO;
class Picture;
class SimpleVList;
class TButton;
class TText;

/// What is new in the game: a list of entries beside the chosen one's picture, title and story, with a way to the
/// feature where the entry has one. It closes at once when there is nothing to tell.
class NewVersionView : public BaseCanvas {
public:
    using OnSelectDelegate = Delegate<void(const Ptr<NewVersionVO>&)>;

    static void Describe(Type<NewVersionView>& type);
    /// Takes the player where an entry's go-to number points; given by the HUD.
    static void SetGoTo(void (*go)(int type));

    static Ref<NewVersionView> Create();
    static bool HasInstance() { return bool(g_Instance); }
    static Ref<NewVersionView> GetInstance() { return g_Instance; }

    const Ptr<NewVersionVO>& NewVersionVO() const { return m_NewVersionVO; }
    /// Chooses the entry, tells every row, and shows it.
    void OnSelectData(const Ptr<zen::NewVersionVO>& entry);
    void OnGotoBtnClick();

    Multicast<void(const Ptr<zen::NewVersionVO>&)> OnSelectEvent;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Show(const Ptr<zen::NewVersionVO>& entry);

    static inline Ref<NewVersionView> g_Instance;

    Ref<SimpleVList> m_SimpleVList;
    Ref<TText> m_TitleText;
    Ref<TText> m_SubTitleText;
    Ref<TText> m_DescText;
    Ref<Image> m_BGImage;
    Ref<Node> m_GotoButton;
    Ptr<zen::NewVersionVO> m_NewVersionVO;
};

/// One entry in the list of the what's-new notice: its small picture and title, lit while it is the chosen one.
class NewVersionRender : public ARender {
public:
    static void Describe(Type<NewVersionRender>& type);

    void OnStart() override;
    void OnDestroy() override;

protected:
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override;

private:
    void ShowSelection(const Ptr<NewVersionVO>& selected);

    Ptr<Picture> m_NormalIcon;
    Ptr<Picture> m_ChooseIcon;
    Ptr<Picture> m_NormalBGIcon;
    Ptr<Picture> m_ChooseBGIcon;
    Ref<Image> m_BGImage;
    Ref<Image> m_Image;
    Ref<TText> m_Text;
    Ref<Image> m_IconImage;
    Ref<Image> m_MaskImage;
    Ptr<NewVersionVO> m_NewVersionVO;
};

} // namespace zen
