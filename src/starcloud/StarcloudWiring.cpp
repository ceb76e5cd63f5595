#include "core/NoticeRegistManager.h"
#include "starcloud/model/InfluenceService.h"

namespace zen {

void RegisterStarcloudWiring() {
    NoticeRegistManager::AddService<InfluenceService>(180);
    NoticeRegistManager::AddServiceReset<InfluenceService>(90);
}

} // namespace zen
