#pragma once

#include "engine/scene/Component.h"

namespace zen {

class SimpleVList;

/// The plunder section of a report: the player who was plundered, or the players who plundered.
class RobPanel : public Component {
public:
    static void Describe(Type<RobPanel>& type);

    const Ptr<MailRob>& data() const { return _data; }
    /// Draws at once.
    void SetData(const Ptr<MailRob>& pData);

    void OnCreate() override;

private:
    Ptr<MailRob> _data;
    Ref<Node> m_RobPanel;
    Ref<SimpleVList> RobSVList;
    Ref<Node> m_BeRobPanel;
    Ref<SimpleVList> BeRobSVList;
};

} // namespace zen
