/*
 * Deletes a mail on behalf of its panel: the tap is recorded, a reply listener is set up, the
 * request is sent and the panel's node is destroyed without waiting for the answer.
 */
#include "mail/views/DeleteShownMail.h"

#include "core/CP.h"
#include "core/TEvent.h"
#include "mail/model/MailService.h"

namespace zen {

void DeleteShownMail(Component& panel, std::string_view checkpoint, const Ptr<MailVO>& pMailVO) {
    CP::Record(checkpoint);
    if (!pMailVO) return;
    const auto mail = MailService::GetInstance();
    const Ref<Node> node = panel.GetNode();
    mail->Listen(MailService::ON_DELETE_MAIL_SUCCESS, {&panel, [node, pMailVO](const Ptr<CmdRspDelMail>& reply) {
                                                           // Mail type and id must both match, so a reply about
                                                           // another mail leaves the node alone.
                                                           if (reply && node && reply->type == int(pMailVO->MailType) &&
                                                               reply->index.Contains(pMailVO->InstID)) {
                                                               node->Destroy();
                                                           }
                                                       }});
    mail->DeleteMail(*pMailVO);
    node->Destroy();
}

} // namespace zen
