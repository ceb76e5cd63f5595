#include "galaxy/scene/GalaxyObjectBase.h"

#include "engine/render/Particles.h"
#include "galaxy/fleet/GalaxyArmyCompanions.h"
#include "galaxy/interface/GalaxyCutlineView.h"
#include "tutorial/idle/IdletutoManager.h"

namespace zen {

void GalaxyObjectBase::OnStart() {
    _started = true;
    refreshView();
}

void GalaxyObjectBase::OnEnable() {
    // A pooled object that comes back shows its current cell at once.
    if (_started) refreshView();
}

void GalaxyObjectBase::OnUpdate() {
    if (!_needRefresh) return;
    refreshView();
    _needRefresh = false;
}

void GalaxyObjectBase::rest() {
    if (std::exchange(m_Resting, true)) return;
    m_RestingSince = Time::Now();
    GetNode()->SetActive(false);
}

void GalaxyObjectBase::wake() {
    if (!m_Resting) return;
    // Enabled again, the object shows its cell afresh and its effects start anew.
    GetNode()->SetActive(true);
    m_Resting = false;
    const auto away = float(Time::Now() - m_RestingSince);
    for (const Ref<Particles>& effect : GetNode()->GetComponentsInChildren<Particles>()) effect->Skip(away);
    if (const auto label = GetComponent<HideUIWhenOutOfCam>(); label && label->uiObject) label->check();
}

void GalaxyObjectBase::onClick() {
    GalaxyCutlineView::CloseOpen();
    IdletutoManager::DropGuidePointer();
}

} // namespace zen
