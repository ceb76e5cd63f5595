/*
 * Draws one hex's marker and resets it whenever the tile is given another hex.
 */
#include "map/scene/Tile.h"

#include "engine/anim/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/text/WorldText.h"

#include <fmt/format.h>

namespace zen {
namespace {

constexpr float kSparkSeconds = 0.3f;

} // namespace

void Tile::Describe(Type<Tile>& type) { type.Field("txt", &Tile::txt).Field("sprite", &Tile::sprite); }

void Tile::SetVo(const Ptr<HexVO>& value) {
    _vo = value;
    refreshView();
}

Color Tile::color() const { return sprite->GetColor(); }

void Tile::SetColor(const Color& value) { sprite->SetColor(value); }

void Tile::refreshView() {
    if (!_vo) return;
    GetNode()->SetPosition(_vo->position);
    txt->SetText(fmt::format("{}:{}", _vo->offsetCoord.col, _vo->offsetCoord.row));
    // Pooled tiles are reused, so white removes a tint left from the previous hex.
    SetColor(Color::White());
}

void Tile::spark() {
    Tween::Recolor(sprite, Color{1, 0, 0, 1}, kSparkSeconds);
    // The delay waits out the first tween: full red at 0.3 s, then back to white.
    Tween::Recolor(sprite, Color::White(), kSparkSeconds).SetDelay(kSparkSeconds);
}

} // namespace zen
