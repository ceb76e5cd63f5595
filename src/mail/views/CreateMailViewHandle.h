#pragma once

#include "core/ACommand.h"
#include "engine/scene/Node.h"

namespace zen {

class MailVO;

/// What the command below needs to show one mail.
struct CreateMailViewData : Object {
    /// The panel that the new one replaces, or none.
    Ref<Node> pCloseView;
    Ptr<MailVO> pMailVO;
    /// The view to come back to.
    Ref<Node> pPreView;
    /// Where the new panel goes, or none.
    Ref<Node> parentTransform;
};

/// Closes the open mail's panel and opens the one that suits this mail: a player's mail, a notice or a report. A
/// template of another kind opens nothing. Any argument but a CreateMailViewData does nothing.
class CreateMailViewHandle : public ACommand {
public:
    void Excute(const Value& pParam = {}) override;

    /// The panel's template for a mail, or nothing.
    static std::string_view PanelFor(const MailVO& pMailVO);
};

} // namespace zen
