#pragma once

#include "engine/scene/Component.h"

namespace zen {

class MailVO;

/// The content area's panel for a player's mail; it hands the mail to the panel on its own node.
class MPanel_Normal : public Component {
public:
    static constexpr char kTemplate[] = "ui/mail/content/MPanel_Normal";
    void InitView(const Ptr<MailVO>& pMailVO, const Ref<Node>& pPreView, const Ref<Node>& pCloseView);
};

/// The content area's panel for a report.
class MPanel_Report : public Component {
public:
    static constexpr char kTemplate[] = "ui/mail/content/MPanel_Report";
    void InitView(const Ptr<MailVO>& pMailVO, const Ref<Node>& pPreView, const Ref<Node>& pCloseView);
};

/// The content area's panel for a notice of the game.
class MPanel_System : public Component {
public:
    static constexpr char kTemplate[] = "ui/mail/content/MPanel_System";
    void InitView(const Ptr<MailVO>& pMailVO, const Ref<Node>& pPreView, const Ref<Node>& pCloseView);
};

} // namespace zen
