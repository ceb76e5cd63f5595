#include "pve/views/InstanceCloudObjectArmy.h"

#include "engine/render/Line.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "galaxy/scene/GalaxyColor.h"
#include "galaxy/scene/MovingPath.h"
#include "pve/views/InstanceGalaxyView.h"
#include "ui/text/TText.h"

namespace zen {

void InstanceCloudObjectArmy::OnStart() {
    const List<Ref<FadeGroup>> groups = GetNode()->GetComponentsInChildren<FadeGroup>(Search::All);
    m_pCanvasGroup = groups.GetOr(0);
    if (const Ref<Node> name = GetNode()->Find("Panel/Panel/nameTxt")) _nameTxt = name->GetComponent<TText>();
    if (const Ref<Node> icon = GetNode()->Find("Panel/Panel/icon")) _icon = icon->GetComponent<Image>();
    if (m_MovingPath) m_MovingPath->SetLocalPosition(Vec3(0));
    ShowPanel(false);
}

Vec3 InstanceCloudObjectArmy::getPos(int s) const {
    const auto view = GetNode()->GetComponentInParent<InstanceGalaxyView>();
    return (view ? view->GetItemPos(s) : Vec3(0)) - Vec3(0, 0, 1);
}

void InstanceCloudObjectArmy::resetPath() {
    StarCloudObjectArmy::resetPath();
    // The hop's line fades in from where the fleet set out.
    setMovingPath(New<PathData>(_startPos, _endPos, 0.f, 1.f), m_MovingPath);
}

void InstanceCloudObjectArmy::setMovingPath(const Ptr<PathData>& path, const Ref<Node>& line) const {
    const Ref<Line> drawn = line ? line->GetComponent<Line>() : Ref<Line>();
    const Ptr<ArmyShowInfo> show = showInfo();
    if (!drawn || !path || !show) return;
    const Color colour = GalaxyColor::GetColor(*show);
    drawn->SetPoints({path->startPos, path->targetPos});
    drawn->SetStartColor(Color(colour.r, colour.g, colour.b, colour.a * path->alpha1));
    drawn->SetEndColor(Color(colour.r, colour.g, colour.b, colour.a * path->alpha2));
}

} // namespace zen
