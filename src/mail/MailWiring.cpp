/*
 * Registers the two mail services with the notice manager, under 290 and 470.
 */
#include "core/NoticeRegistManager.h"
#include "mail/model/MailService.h"
#include "mail/model/MonsterService.h"

namespace zen {

void RegisterMailWiring() {
    NoticeRegistManager::AddService<MailService>(290);
    NoticeRegistManager::AddService<MonsterService>(470);
}

} // namespace zen
