#pragma once

#include "engine/scene/Component.h"
#include "map/hex/Hex.h"

namespace zen {

class Sprite;
class WorldText;

/// The marker of one hex of the star-cloud grid, shown while the camera is zoomed in close: the hex's column and row
/// over a tinted hex. Pooled as "Tile"; the layout editor derives its own.
class Tile : public Component {
public:
    static void Describe(Type<Tile>& type);

    const Ptr<HexVO>& vo() const { return _vo; }
    /// Shows that hex.
    void SetVo(const Ptr<HexVO>& value);
    Color color() const;
    void SetColor(const Color& value);
    /// Flashes red and back in 0.6 s.
    void spark();
    virtual void onClick() {}

protected:
    void OnStart() override { OnTileStart(); }
    virtual void OnTileStart() {}
    virtual void refreshView();

    Ref<WorldText> txt;
    Ref<Sprite> sprite;
    Ptr<HexVO> _vo;
};

} // namespace zen
