#pragma once

#include "ui/list/ARender.h"

namespace zen {

class Image;
class Label;
class SimpleVList;
struct ConfEventVO;

/// A configured drop event while it runs: its title and description, its kinds of reward and the time left. Its
/// presentation is all in the table row of the running drop event.
class ConfEventView : public Component {
public:
    static void Describe(Type<ConfEventView>& type);

    static Ref<ConfEventView> create();
    /// 6 for drops of the first kind, 7 for the other.
    void InitView(int type) { m_Type = type; }
    const Ptr<ConfEventVO>& DataConfEventVO() const { return m_Row; }

    void OnInfoClick();
    void Close() { GetNode()->Destroy(); }

protected:
    void OnStart() override;

private:
    void Refresh();
    Task Countdown();

    int m_Type = 6;
    Ref<Label> m_Time;
    Ref<Label> m_Title;
    Ref<Label> m_Desc;
    Ref<SimpleVList> m_List;
    Ref<Node> BGType6;
    Ref<Node> BGType7;
    TaskHandle m_Countdown;
    Ptr<GameDropEvent> m_Drop;
    Ptr<ConfEventVO> m_Row;
};

/// A kind of reward of a configured event; a touch opens the event's details.
class ConfEventRender : public ARender {
public:
    static void Describe(Type<ConfEventRender>& type);

protected:
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override;

private:
    Ref<Image> m_Icon;
    Ref<Label> m_Name;
};

/// The details of a configured event: what each kind of reward means, and the items that can drop.
class ConfEventDetailView : public Component {
public:
    static void Describe(Type<ConfEventDetailView>& type);

    static Ref<ConfEventDetailView> create();
    void InitView(const Ptr<ConfEventVO>& row) { confEventVO = row; }
    void Close() { GetNode()->Destroy(); }

protected:
    void OnStart() override;

private:
    void Refresh();

    Ptr<ConfEventVO> confEventVO;
    Ref<SimpleVList> m_Kinds;
    Ref<SimpleVList> m_Drops;
};

/// A kind of reward with its explanation.
class ConfEventDetailAwardRender : public ARender {
public:
    static void Describe(Type<ConfEventDetailAwardRender>& type);

protected:
    void OnSetData() override;

private:
    Ref<Image> m_Icon;
    Ref<Label> m_Title;
    Ref<Label> m_Desc;
};

/// An item that can drop.
class ConfEventDetailRender : public ARender {
public:
    static void Describe(Type<ConfEventDetailRender>& type);

protected:
    void OnSetData() override;

private:
    Ref<Image> m_Icon;
    Ref<Label> m_Count;
};

} // namespace zen
