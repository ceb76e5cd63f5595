/*
 * Keeps one process-wide list of territory sources and announces changes through a single handler.
 * Removal by name looks up the record and passes it to removal by record, which does the
 * announcing.
 */
#include "tools/mapeditor/InfluenceServiceForEditor.h"

#include "starcloud/territory/InfluenceManager.h"

namespace zen {

InfluenceServiceForEditor& InfluenceServiceForEditor::instance() {
    static InfluenceServiceForEditor service;
    return service;
}

void InfluenceServiceForEditor::addPoint(const Ptr<InfluenceVO>& point) {
    if (!haveInfluenceSource(point->nodeName)) _influenceNodes.Add(point);
    onChangeHandler();
}

bool InfluenceServiceForEditor::haveInfluenceSource(std::string_view nodeName) const {
    return _influenceNodes.Any([nodeName](const Ptr<InfluenceVO>& source) { return source->nodeName == nodeName; });
}

void InfluenceServiceForEditor::removePoint(const Ptr<InfluenceVO>& point) {
    _influenceNodes.Remove(point);
    onChangeHandler();
}

void InfluenceServiceForEditor::removePoint(std::string_view nodeName) {
    // A pointer of its own, not a reference into the list, so it stays valid while the list drops
    // its entry.
    const Ptr<InfluenceVO> source =
        _influenceNodes.Find([nodeName](const Ptr<InfluenceVO>& entry) { return entry->nodeName == nodeName; });
    if (!source) return;
    removePoint(source);
}

void InfluenceServiceForEditor::clear() {
    // Listeners are told even when the list was already empty.
    _influenceNodes.Clear();
    onChangeHandler();
}

} // namespace zen
