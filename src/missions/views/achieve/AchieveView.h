#pragma once

#include "core/TEvent.h"
#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

struct AchieveGroupVO;
class AchieveVO;
class FadeGroup;
class Image;
class Label;
class Picture;
class SimpleVList;
class Slider;
class Button;
class TButton;

/// The achievements: one line per chain still in progress, showing the level the server tracks, and the achievements
/// whose reward was taken. It also opens the platform's own achievements screen.
class AchieveView : public BaseCanvas {
public:
    static void Describe(Type<AchieveView>& type);
    static constexpr char kTemplate[] = "ui/achieve/AchieveView";

    static Ref<AchieveView> Create();

    void refreshView();
    void OnAchieveAward();
    void OnAchieveUpdate(const Ptr<AchieveVO>& row);
    void OnShowButtonClick();
    /// 0 the chains in progress, 1 those done.
    void OnTab(int tab);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void ShowEmpty();

    Ref<SimpleVList> INGSVList;
    Ref<SimpleVList> DoneSVList;
    Ref<Node> m_pShowButton;
    Ref<Label> m_pShowBtnText;
    Ref<Label> titleText;
    Ref<Node> ingPanel;
    Ref<Node> donePanel;
    Ref<Node> doneEmpty;
    List<Ref<Button>> tabButtons;
};

/// A line of the achievements: a plain row, or a chain shown by its head.
class AchieveRender : public ARender {
public:
    static void Describe(Type<AchieveRender>& type);

    void setShow(const Ptr<AchieveVO>& row);
    void OnReceiveRewardBtnClick();
    void OnAchieveAward(int id);
    void OnAchieveUpdate(const Ptr<AchieveVO>& updated);
    void OnDailyTaskAward(int nInstID);

protected:
    void OnCreate() override;
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override;

private:
    void DrawRow(const Ptr<AchieveVO>& row);
    void DrawGroup();

    Ref<Image> Icon;
    Ref<Image> TypeIcon;
    Ref<Label> NameText;
    Ref<Label> DescText;
    Ref<Label> DescTextReceived;
    Ref<Label> NumText;
    Ref<Slider> NumSlider;
    Ref<SimpleVList> awardSVList;
    Ref<FadeGroup> ObjING;
    Ref<FadeGroup> ObjReceived;
    Ref<FadeGroup> ObjComple;
    Ref<Node> ObjINGCover;
    Ref<Node> ObjRenderBG;
    Ref<Node> ObjRenderBGLight;
};

/// A reward slot of a line; an award of id 0 is an empty slot.
class AchieveAwardRender : public ARender {
public:
    static void Describe(Type<AchieveAwardRender>& type);
    void RefreshView() override;

private:
    Ref<Image> TypeIcon;
    Ref<Label> NumText;
    Ref<Node> background;
    Ptr<Picture> noAwardSprite;
};

} // namespace zen
