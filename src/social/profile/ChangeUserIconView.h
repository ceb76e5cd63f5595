#pragma once

#include "base/Multicast.h"
#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class CashButton;
class Image;
class Label;
class Picture;
class SimpleVList;
struct PlayerIconVO;
class TEvent;

/// The portraits: which one the player wears, which are theirs, and how a locked one is had. Portraits for premium
/// currency are bought here, and any owned one is put on. At most one is open.
class ChangeUserIconView : public BaseCanvas {
public:
    static void Describe(Type<ChangeUserIconView>& type);
    static Ref<ChangeUserIconView> Create();
    static bool HasInstance() { return bool(g_Instance); }
    static Ref<ChangeUserIconView> GetInstance() { return g_Instance; }

    /// The free ones first in their order, then those owned, then the locked ones.
    static bool OnSort(const Ptr<PlayerIconVO>& x, const Ptr<PlayerIconVO>& y);

    const Ptr<zen::PlayerIconVO>& PlayerIconVO() const { return m_Selected; }
    /// The list's rows hear which one is selected.
    Multicast<void(const Ptr<zen::PlayerIconVO>&)> OnSelectEvent;

    void OnSelectData(const Ptr<zen::PlayerIconVO>& row);
    void OnUseBtnClick();
    void OnClick();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void LoadList();
    void RefreshLeft();
    void OnIconUnlocked(const List<int>& ids);
    void OnIconChanged(int portrait);
    void OnIconChangeFail();

    static inline Ref<ChangeUserIconView> g_Instance;

    Ptr<zen::PlayerIconVO> m_Selected;
    Ref<Image> m_Background;
    Ref<Image> m_Picture;
    Ref<Node> m_Mask;
    Ref<Label> m_StatusText;
    Ref<Button> m_UseButton;
    Ref<CashButton> m_BuyButton;
    Ref<Label> m_DescText;
    Ref<SimpleVList> m_List;
    Ptr<Picture> m_UsedBG;
    Ptr<Picture> m_NormalBG;
};

/// One portrait in the list.
class ChangeUserIconRender : public ARender {
public:
    static void Describe(Type<ChangeUserIconRender>& type);

    void RefreshView() override;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

protected:
    void OnClickRender(const Vec3& position) override;

private:
    void Paint();
    void OnSelected(const Ptr<PlayerIconVO>& row);

    Ptr<PlayerIconVO> m_Row;
    Ref<Image> m_Background;
    Ref<Image> m_Picture;
    Ref<Node> m_Mask;
    Ref<Node> m_UseMark;
    Ref<Node> m_Lock;
    Ptr<Picture> m_UsedBG;
    Ptr<Picture> m_ChooseBG;
    Ptr<Picture> m_NormalBG;
    Ptr<Picture> m_CurrentBG;
};

} // namespace zen
