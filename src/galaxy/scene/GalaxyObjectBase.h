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

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;

    Ptr<GalaxyMapInfoVO> _data;
    bool _needRefresh = false;
    bool _started = false;
};

/// Marks the part of a map object that can be touched; the tag of its node says what kind of thing it is.
class GalaxyObject : public Component {};

} // namespace zen
