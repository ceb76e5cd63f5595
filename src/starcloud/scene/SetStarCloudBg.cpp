#include "starcloud/scene/SetStarCloudBg.h"

#include "starcloud/model/NodeProxy.h"
#include "starcloud/tables/ServerConfProxy.h"
#include "starcloud/tables/StarCloudBgProxy.h"
#include "startup/ABLoader.h"

namespace zen {
namespace {

/// Behind the galaxies, along the holder's own depth.
const Vec3 kBgPlace{0, 0, 2};

} // namespace

void SetStarCloudBg::Describe(Type<SetStarCloudBg>&) {}

std::string SetStarCloudBg::bgName() {
    return StarCloudBgProxy::instance()->getBgNameByK(ServerConfProxy::GetInstance()->GetTemplateK(NodeProxy::K()));
}

void SetStarCloudBg::OnStart() {
    if (NodeProxy::K() < 0) return; // no server shown, no layout to match
    const Ptr<Template> scenery = ABLoader::loadAsset<Template>(bgName(), kBundle);
    if (!scenery) return Log::Error("SetStarCloudBg - no background {}", bgName());
    const Ref<Node> bg = scenery->Instantiate(GetNode());
    bg->SetLocalPosition(kBgPlace);
}

} // namespace zen
