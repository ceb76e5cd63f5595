#pragma once

#include "items/bag/QualityFrame.h"
#include "ui/list/ARender.h"

namespace zen {

struct BoxInfo;
class Button;
class Image;
class Label;
class TText;
struct ItemChoice;
class ItemVO;

/// A chest on sale: its name, what is left of its limit, and whether it is sold out. A sold-out chest whose limit
/// comes back redraws itself when it does.
class ChestForSaleRender : public ARender {
public:
    static void Describe(Type<ChestForSaleRender>& type);

    void OnRenderClick();
    void OnSelect() override;
    void OnDisSelect() override;

    void OnCreate() override;
    void OnEnable() override;

protected:
    void OnSetData() override;

private:
    void StartTimer();
    Task WatchReset();

    Ref<zen::Button> m_Panel;
    Ref<Image> m_Icon;
    Ref<Label> m_NameLb;
    Ref<TText> m_NumLb;
    Ref<TText> m_Lb;
    Ref<Node> m_Label;
    Ref<Label> m_LabelText;
    Ref<Node> m_Mask;
    Ptr<zen::BoxInfo> m_BoxInfo;
    TaskHandle m_ResetCheck;
};

/// A kind of chest that the player holds, with the count.
class ChestItemRender : public ARender {
public:
    static void Describe(Type<ChestItemRender>& type);

    void OnRenderClick();

    void OnCreate() override;
    void OnEnable() override;

protected:
    void OnSetData() override;

private:
    void OnSelectChange(const ItemChoice& choice);

    Ref<zen::Button> m_Panel;
    Ref<Image> m_Icon;
    Ref<Label> m_NameLb;
    Ref<Label> m_NumLb;
};

/// A reward that an opening gave, on a background of its quality.
class ChestInfoRender : public ARender {
public:
    static void Describe(Type<ChestInfoRender>& type);

protected:
    void OnSetData() override;

private:
    Ref<Label> m_NameLb;
    Ref<Label> m_NumLb;
    Ref<Image> m_Icon;
    Ref<Image> m_Bg;
    List<Color> RankColor = RarityBackgrounds();
};

} // namespace zen
