#pragma once

#include "engine/anim/Tween.h"
#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class EventXMLVO;
class Image;
class Label;
class Picture;
class SimpleTab;
class SimpleVList;
class Slider;

/// The event centre: what runs now under one header, the announced events under another, and two tabs that jump to
/// them. Each row counts down to its end or start; when a countdown ends the list is built again. Closing the view
/// remembers the moment, so that the side panel stops calling live events new.
class EventChooseWithXMLView : public BaseCanvas {
public:
    static void Describe(Type<EventChooseWithXMLView>& type);

    static Ref<EventChooseWithXMLView> create();
    /// The view builds its own list; what it is given is not used.
    void InitView(const List<Ptr<EventXMLVO>>&) {}

    void RefreshView();
    /// A row's countdown has reached zero.
    void OnRenderTimeOff();
    void checkRenderObj();
    void SetTitleRender();
    void OnTabChangeEvent(int index);
    /// The short chooser of the events that run now, in place of the centre.
    void OnQuickChooseClick();
    void OnScrollbarValueChange(float) {}
    void SetSliderActive();

    const Ref<Node>& Render_Title_ING() const { return m_Render_Title_ING; }
    const Ref<Node>& Render_Title_UnOpen() const { return m_Render_Title_UnOpen; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Ref<Slider> OpenSlider;
    Ref<Slider> UnopenSlider;
    Ref<SimpleTab> STab;
    Ref<Node> TabBtnObj;
    List<Ref<Node>> LeftShipObjList;
    Ref<SimpleVList> SVList;
    Ref<Label> m_HeadText;
    Ref<Node> m_Render_Title_ING;
    Ref<Node> m_Render_Title_UnOpen;
    int checkTimes = 0;
    Tween m_Scroll;
};

/// A row of the event centre: a section header, or one event with its picture, titles, status line, countdown and
/// its reward and "new" badges.
class EventChooseWithXMLRender : public ARender {
public:
    static void Describe(Type<EventChooseWithXMLRender>& type);

    void OnEventCanGetAward();
    const Ptr<EventXMLVO>& Entry() const { return eventXMLVO; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override;

private:
    void ShowHeader(int marker);
    void showActiveEventTime();
    Task CheckActiveTime(int64_t end);
    Task CheckComingUnopenTime();
    void CloseActiveCor();
    void CloseComingCor();
    void OnTimeOff();
    void SetStatusTime(const std::string& text);

    Ptr<Picture> Box_Sprite_ING;
    Ptr<Picture> Box_Sprite_GoingTo;
    Ptr<Picture> Box_Sprite_UnOpen;
    Ref<Node> ING_Obj;
    Ref<Node> GoingTo_Obj;
    Ref<Node> UnOpen_Obj;
    Ref<Node> m_LiveHeader;
    Ref<Node> m_AnnouncedHeader;
    Ref<Node> m_Entry;
    Ref<Image> BGImage;
    Ref<Image> BoxImage;
    Ref<Label> StatusText;
    Ref<Label> StatusTimeText;
    Ref<Label> TitleText_1;
    Ref<Label> TitleText_2;
    Ref<Node> CanGetObj;
    Ref<Label> CanGetText;
    Ref<Node> NewObj;
    Ptr<EventXMLVO> eventXMLVO;
    int64_t ActiveEndTime = 0;
    TaskHandle ComingCor;
    TaskHandle ActiveCor;
};

} // namespace zen
