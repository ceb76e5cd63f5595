/*
 * Registers the two hero services with NoticeRegistManager, each under a number of its own.
 */
#include "core/NoticeRegistManager.h"
#include "heroes/model/DrawCardService.h"
#include "heroes/model/PieceService.h"

namespace zen {

void RegisterHeroesWiring() {
    NoticeRegistManager::AddService<DrawCardService>(210);
    NoticeRegistManager::AddService<PieceService>(330);
}

} // namespace zen
