#pragma once

#include "ui/list/ARender.h"

namespace zen {

class EventXMLVO;
class Label;
class SimpleVList;

/// An announced event before it opens: its titles, what it is about and the rewards it will give. It reads only the
/// event's table row and shows it as it was a moment after opening.
class ComingEventDetailView : public Component {
public:
    static void Describe(Type<ComingEventDetailView>& type);

    static Ref<ComingEventDetailView> create();
    void InitView(const Ptr<EventXMLVO>& entry) { eventXMLVO = entry; }
    void RefreshView();
    void Close();

protected:
    void OnStart() override;

private:
    Ptr<EventXMLVO> eventXMLVO;
    Ref<Label> m_Title;
    Ref<Label> m_SubTitle;
    Ref<Label> m_Desc;
    Ref<SimpleVList> AwardSVList;
};

/// A reward of an announced event on the ground of its rank's colour: an award with its amount, or a special text.
class ComingEventDetailRender : public ARender {
protected:
    void OnSetData() override;
};

} // namespace zen
