#pragma once

#include "core/Callback.h"
#include "engine/anim/Tween.h"
#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Image;
class Label;
class Picture;
class SimpleVList;
struct DropVo;
struct MissionEventV0;

/// One drop of a mission event, large: it slides out, changes and slides back in. On the draw page it also tells
/// whether the drop's explore grade is reached, and turns through the rare grade rewards every few seconds.
class MissionEventAwardInfoPanel : public Component {
public:
    static void Describe(Type<MissionEventAwardInfoPanel>& type);

    /// `showGet` shows the progress line `msg` (green once `isGet`) and runs the carousel.
    void SetData(const Ptr<DropVo>& vo, bool showGet, bool isGet, const std::string& msg);
    void StartCarousel();
    void StopCarousel() { carouselTimer.Stop(); }
    void DoAnim(const Ptr<DropVo>& vo, bool showGet, bool isGet, const std::string& msg);
    void RefreshView(const Ptr<DropVo>& vo, bool showGet, bool isGet, const std::string& msg);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void FirstRun();
    Task CarouselCor();

    Ref<Image> icon;
    Ref<Label> numLb;
    Ref<Label> nameLb;
    Ref<Label> getTipsLb;
    Ref<Image> quaBg;
    Ref<Node> effct;
    /// A normal drop's, a rare one's.
    List<Ptr<Picture>> quaIcons;
    /// Where it leaves to, where it rests, where it comes in from.
    List<Vec2> aniPos;
    Ptr<MissionEventV0> eventVO;
    List<Ptr<DropVo>> carouselList;
    int currentIndex = 0;
    bool m_Ready = false;
    TaskHandle carouselTimer;
    Tween m_Slide;
};

/// An explore grade's reward on the draw page, with the draws it needs.
class MissionEventGradeAwardRender : public ARender {
public:
    static void Describe(Type<MissionEventGradeAwardRender>& type);

protected:
    void OnCreate() override;
    void OnSetData() override;
    void OnSelect() override;
    void OnDisSelect() override;

private:
    Ref<Image> icon;
    Ref<Image> effct;
    Ref<Label> numLb;
    Ref<Node> effctObj;
    List<Ptr<Picture>> quaIcons;
    Ptr<DropVo> vo;
};

/// The whole draw pool of a mission event; a touch on a drop shows it large.
class MissionEventShowAwardView : public BaseCanvas {
public:
    static void Describe(Type<MissionEventShowAwardView>& type);

    static Ref<MissionEventShowAwardView> Creat();
    /// An empty pool closes the view.
    void InitView(const List<Ptr<DropVo>>& drops);

protected:
    void OnCreate() override;

private:
    void OnSelectRender(const Ref<Node>& item);
    Task DefultChoice();

    Ref<SimpleVList> awardList;
    Ref<MissionEventAwardInfoPanel> infoPanel;
    Ref<Node> arrowObj;
    TaskHandle m_Choice;
};

/// A drop of the draw pool view.
class MissionEventAwardRender : public ARender {
public:
    static void Describe(Type<MissionEventAwardRender>& type);

protected:
    void OnCreate() override;
    void OnSetData() override;
    void OnSelect() override;
    void OnDisSelect() override;

private:
    Ref<Image> icon;
    Ref<Image> effct;
    List<Ptr<Picture>> quaIcons;
    Ptr<DropVo> vo;
};

/// Three slots on the draw page that show rare drops of the pool, a new one each time their animation says so.
class MissionEventShowAwardPoolPanel : public Component {
public:
    static void Describe(Type<MissionEventShowAwardPoolPanel>& type);

    void RefreshShowAward(int index);
    /// Restarts an effect.
    void ShowSwitchEffct(const Ref<Node>& effect);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    List<Ref<Image>> m_Slots;
    List<Ptr<DropVo>> showList;
};

/// One slot of the pool panel; its animation calls OnEffct when the slot is hidden, to change what it shows.
class MissionEventShowAwardRender : public Component {
public:
    static void Describe(Type<MissionEventShowAwardRender>& type);

    void OnEffct();
    Callback<int> callback;

private:
    int index = 0;
};

} // namespace zen
