#pragma once

#include "base/Multicast.h"
#include "base/Ptr.h"

#include <string_view>

namespace zen {

struct InfluenceVO;

/// The alliance-territory sources that the layout editor places on star nodes by hand, in the order they were
/// placed, at most one a hex. Lives for the whole process; the editor scene empties it whenever it opens.
class InfluenceServiceForEditor {
public:
    static InfluenceServiceForEditor& instance();

    /// Ignores a second source on a listed hex; tells the listeners either way.
    void addPoint(const Ptr<InfluenceVO>& point);
    bool haveInfluenceSource(std::string_view nodeName) const;
    void removePoint(const Ptr<InfluenceVO>& point);
    /// Tells the listeners only when a source was there.
    void removePoint(std::string_view nodeName);
    void clear();

    const List<Ptr<InfluenceVO>>& influenceNodes() const { return _influenceNodes; }

    /// After every change operation.
    Multicast<void()> onChangeHandler;

private:
    List<Ptr<InfluenceVO>> _influenceNodes;
};

} // namespace zen
