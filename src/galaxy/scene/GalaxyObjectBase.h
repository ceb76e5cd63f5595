#pragma once

#include "base/Ptr.h"
#include "engine/scene/Component.h"

namespace zen {

class GalaxyMapInfoVO;

/// What every object drawn for a cell of the galaxy map shares: its cell, and the rule that any number of new cells
/// in one frame cause a single redraw on the next.
class GalaxyObjectBase : public Component {
public:
    const Ptr<GalaxyMapInfoVO>& data() const { return _data; }
    void Setdata(const Ptr<GalaxyMapInfoVO>& value) {
        _data = value;
        _needRefresh = true;
    }

    virtual void refreshView() { _needRefresh = false; }
    /// The object was touched.
    virtual void onClick();

    /// Whether it shows the cell it was given, in its place.
    bool showsCell() const { return _started && !_needRefresh; }
    /// Whether the map has put it to rest, as it lies out of every view: its node is then inactive, so that nothing of
    /// it is drawn or ticks, but it keeps its cell, takes new ones and can be found as before.
    bool resting() const { return m_Resting; }
    void rest();
    /// Shows the cell as it is by now, its effects as though they had gone on meanwhile.
    void wake();

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;

    Ptr<GalaxyMapInfoVO> _data;
    bool _needRefresh = false;
    bool _started = false;

private:
    bool m_Resting = false;
    double m_RestingSince = 0;
};

/// Marks the part of a map object that can be touched; the tag of its node says what kind of thing it is.
class GalaxyObject : public Component {};

} // namespace zen
