#pragma once

#include "alliance/views/emblem/UnionIconVO.h"
#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class ColorPicker;
class Image;
class SimpleTab;
class SimpleVList;
class UnionIcon;

/// The emblem editor of the creation form: a slogan and a secondary picture from their lists, a colour for each of
/// the three layers, or a whole emblem at random. It works on the form's own record until a random one replaces it,
/// and hands its record back to the form on save.
class UnionIconEditView : public BaseCanvas {
public:
    static void Describe(Type<UnionIconEditView>& type);
    static constexpr char kTemplate[] = "ui/union/createandjoin/UnionIconEditView";
    static constexpr int kPictures = 23;
    /// How much of the way to the chosen row the list goes in a second.
    static constexpr float kScrollRate = 10;

    static Ref<UnionIconEditView> create();
    void initView(const Ptr<UnionIconInfo>& info, const Ref<Node>& pPreView);

    const std::optional<UnionIconVO>& uiVO() const { return m_UiVO; }
    /// Redraws the lists and the preview in the next frame.
    void SetuiVO(const UnionIconVO& vo);
    /// 0 the base colour, 1 the secondary, 2 the slogan. Throws before the tabs are there.
    int selectColorTabIndex() const;

    void OnColorChange();
    void RandomIcon();
    void saveIcon();
    /// A picture number: above 2000 the secondary picture, else the slogan.
    void changeIcon(const Value& data);
    /// One step of list 1 (slogans) or 2 (secondaries) toward that row.
    void RenderMoveToIndex(int nIndex, int nList);

    void OnCreate() override;
    void OnStart() override;

private:
    void refreshView();

    Ref<ColorPicker> cPicker;
    Ref<SimpleVList> img_2VList;
    Ref<SimpleVList> img_1VList;
    Ref<SimpleTab> sTab;
    Ref<UnionIcon> m_Preview;
    std::optional<UnionIconVO> m_UiVO;
};

/// A slogan or secondary picture in the emblem editor; its data is the picture's number.
class UIoncRender : public ARender {
public:
    static void Describe(Type<UIoncRender>& type);
    void RefreshView() override;
    void OnSelect() override;
    void OnDisSelect() override;
    void listOneMoveToRender();
    void listTwoMoveToRender();

protected:
    void OnClickRender(const Vec3& position) override;

private:
    Ref<UnionIconEditView> Editor() const;
    Ref<Node> m_Back;
    Ref<Node> m_Pressed;
    Ref<Image> m_Picture;
};

} // namespace zen
