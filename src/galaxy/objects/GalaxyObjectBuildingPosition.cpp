/*
 * Shows the building that is being placed and judges whether its spot is free. A new row only sets
 * a flag, and the next OnUpdate redraws name, icon, model and ranges from it. The spot comes from
 * SpaceBuildingSession: its position event, or the first update after enabling, runs TestPosition,
 * which moves the marker, compares cover ranges with the session's other buildings and hands the
 * verdict back.
 */
#include "galaxy/objects/GalaxyObjectBuildingPosition.h"

#include "alliance/scene/SpaceBuildingRangeUtil.h"
#include "alliance/scene/SpaceBuildingSession.h"
#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "galaxy/objects/GalaxyBuildingEffect.h"
#include "galaxy/scene/GalaxyColor.h"
#include "startup/ABLoader.h"
#include "ui/motion/Spinners.h"

namespace zen {

void GalaxyObjectBuildingPosition::Describe(Type<GalaxyObjectBuildingPosition>& type) {
    type.Field("m_BuildingSprites", &GalaxyObjectBuildingPosition::m_BuildingSprites);
}

// Several calls within a frame lead to one redraw, from the last row given. An empty row makes
// that redraw destroy the marker.
void GalaxyObjectBuildingPosition::SetSpaceBuildingVO(const Ptr<SpaceBuildingVO>& row) {
    m_SpaceBuildingVO = row;
    m_Invalidate = true;
}

void GalaxyObjectBuildingPosition::OnStart() {
    const Ref<Node> node = GetNode();
    m_View = node->Find("Panel");
    if (const Ref<Node> icon = node->Find("Panel/Image_SmallIcon")) m_Image = icon->GetComponent<Image>();
    if (const Ref<Node> text = node->Find("Panel/Panel_N/Text")) m_Text = text->GetComponent<Label>();
    m_SpaceBuildingRangeUtil = node->GetComponentInChildren<SpaceBuildingRangeUtil>(Search::All);
}

void GalaxyObjectBuildingPosition::OnEnable() {
    if (const auto session = SpaceBuildingSession::Existing())
        session->Listen(SpaceBuildingSession::ON_POSITION_CHANGE, {this, &GalaxyObjectBuildingPosition::OnEvent});
    m_Enabled = true;
}

void GalaxyObjectBuildingPosition::OnDisable() {
    if (const auto session = SpaceBuildingSession::Existing())
        session->RemoveEventListener(SpaceBuildingSession::ON_POSITION_CHANGE,
                                     {this, &GalaxyObjectBuildingPosition::OnEvent});
}

void GalaxyObjectBuildingPosition::OnUpdate() {
    // The redraw goes first, so that the test after it measures with the cover range of the new
    // row.
    if (m_Invalidate) RefreshView();
    // The exchange clears the flag, so this test runs once for an enabling; later ones come from
    // the session's event.
    if (std::exchange(m_Enabled, false)) TestPosition();
}

void GalaxyObjectBuildingPosition::RefreshView() {
    m_Invalidate = false;
    const Ptr<SpaceBuildingVO>& row = m_SpaceBuildingVO;
    if (!row) return GetNode()->Destroy();
    if (m_Text) m_Text->SetText(row->Name);
    const bool station = row->BuildType == SpaceBuildingVO::kOnStation;
    // Both pictures have to be there, since index 1 is used for whatever is not the station.
    if (m_Image && m_BuildingSprites.Count() > 1) m_Image->SetPicture(m_BuildingSprites[station ? 0 : 1]);
    if (m_Text) m_Text->SetColor(station ? GalaxyColor::selfColor : GalaxyColor::friendColor);
    const Ref<Node> graphic = GetNode()->Find("Graphic");
    if (!graphic) return;
    // The station's graphic turns by itself; other buildings stand still.
    if (const auto spin = graphic->GetComponent<SelfSpin>()) spin->SetEnabled(station);
    for (const Ptr<Node>& child : graphic->Children()) child->Destroy();
    const std::string name = row->Graphic();
    const auto model = ABLoader::loadAsset<Template>(name, "galaxy/bundle_sbs_" + ToLower(name));
    // A failed load ends the redraw here, before the range figures are touched.
    if (!model) {
        Log::Error("找不到太空建筑模型,ID : {} ResDI : {}", row->ID, row->ResID);
        return;
    }
    const Ref<Node> shown = model->Instantiate(graphic);
    shown->SetActive(true);
    shown->SetLocalPosition(Vec3(0));
    for (const Ref<GalaxyBuildingBuildEffect>& part :
         GetNode()->GetComponentsInChildren<GalaxyBuildingBuildEffect>(Search::All))
        part->SetActive(false);
    if (const Ref<SpaceBuildingRangeUtil>& ranges = m_SpaceBuildingRangeUtil) {
        ranges->CoverRange = row->CoverRange;
        ranges->AttackRange = row->AttackRange;
        ranges->TrapRange = row->TrapRange;
        ranges->ProtectRange = row->ProtectRange;
        ranges->UpdateMesh();
    }
}

void GalaxyObjectBuildingPosition::OnEvent() { TestPosition(); }

void GalaxyObjectBuildingPosition::TestPosition() {
    const Ref<SpaceBuildingSession> session = SpaceBuildingSession::Existing();
    if (!session || !session->Position()) return;
    // The session's spot is flat: its y becomes the world's z.
    const Vec3 here{session->Position()->x, 0, session->Position()->y};
    GetNode()->SetPosition(here);
    const int cover = m_SpaceBuildingRangeUtil ? m_SpaceBuildingRangeUtil->CoverRange : 0;
    bool valid = true;
    for (const Ref<SpaceBuildingRangeUtil>& other : session->PositionList()) {
        // A range standing exactly on the spot is passed over, which keeps the marker, just moved
        // there, from being tested against itself.
        if (!other || other->GetNode()->Position() == here) continue;
        // Touching circles count as taken: with covers of 10 and 15, a distance of 25 fails and 26
        // passes. One failure is enough, whatever the rest of the list says.
        if (glm::distance(here, other->Position()) <= float(cover + other->CoverRange)) valid = false;
    }
    if (m_SpaceBuildingRangeUtil) m_SpaceBuildingRangeUtil->SetCoverRangeColor(valid ? kFreeColor : kTakenColor);
    session->SetPositionValidate(valid);
}

} // namespace zen
