#include "tutorial/model/TutoSession.h"
#include "ui/view/ViewParts.h"

namespace zen {

void RegisterTutorialWiring() {
    CloseBtn::SetOnTap([](const std::string& path) { TutoSession::GetInstance()->CustomAnalytics(path); });
}

} // namespace zen
