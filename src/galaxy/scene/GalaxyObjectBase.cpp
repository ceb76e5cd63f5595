#include "galaxy/scene/GalaxyObjectBase.h"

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

void GalaxyObjectBase::onClick() {
    GalaxyCutlineView::CloseOpen();
    IdletutoManager::DropGuidePointer();
}

} // namespace zen
