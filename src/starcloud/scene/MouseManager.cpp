#include "starcloud/scene/MouseManager.h"

#include "core/CP.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "galaxy/camera/WorldMoveDamp.h"
#include "galaxy/camera/ZoomControlerDis.h"
#include "map/scene/RefreshTileManager.h"
#include "map/scene/TileManager.h"
#include "starcloud/scene/GalaxyPointSession.h"
#include "ui/camera/UICamera.h"

namespace zen {
namespace {

/// A finger this close to where it last was has not moved, in pixels of a 1280 x 720 screen.
constexpr float kStillPixels = 11;

/// Screen pixels to pixels of a 1280 x 720 screen. The camera keeps its height in view on a wider screen and its
/// width on a narrower one, as the interface does, so the same stretch of ground spans the same number of these on
/// any screen, and a gesture measured in them flings the map as far everywhere.
float DesignPixels(float pixels) {
    const Vec2 scale = Screen::Size() / Canvas::kDesignSize;
    return pixels / std::max(std::min(scale.x, scale.y), 1e-3f);
}

} // namespace

void MouseManager::Describe(Type<MouseManager>& type) { type.Field("cam", &MouseManager::m_Camera); }

bool MouseManager::isHitBlock() { return UICamera::IsHitUIOrGlobalCanvas(); }

bool MouseManager::dragable() { return !UICamera::IsHitUI(); }

std::optional<Vec3> MouseManager::GroundPoint(const Camera& camera, Vec2 screen) {
    const Ray ray = camera.ScreenPointToRay(screen);
    if (std::abs(ray.direction.y) < 1e-6f) return std::nullopt;
    const float t = -ray.origin.y / ray.direction.y;
    if (t < 0) return std::nullopt;
    return ray.At(t);
}

void MouseManager::TapTile(Vec2 pointer) const {
    const Ref<TileManager> grid = GetComponent<TileManager>();
    const Ref<RefreshTileManager> tiles = GetComponent<RefreshTileManager>();
    if (!grid || !tiles || !m_Camera) return;
    const std::optional<Vec3> ground = GroundPoint(*m_Camera, pointer);
    if (!ground) return;
    const OffsetCoord coord =
        hexgrid::Layout::PixelToOffset(grid->layout, HexPoint{ground->x, ground->z}, OffsetCoord::Q);
    const Ptr<HexVO> hex = grid->getHexVOByOffsetCoord(coord);
    if (!hex) return;
    tiles->onUserClickTile(*hex);
    if (onUserClickTile) onUserClickTile(*hex);
}

void MouseManager::OnStart() {
    _zoomControler = GetComponent<ZoomControlerDis>();
    _damp = GetComponent<WorldMoveDamp>();
}

void MouseManager::Fling(Vec2 pointer, float now) {
    const float seconds = now - _startTime;
    if (!_damp || seconds <= 0) return;
    const Vec2 velocity = DesignPixels(1) * (pointer - _startMousePos) / seconds;
    const Vec3 swipe{velocity.x, 0, velocity.y};
    Vec3 speed = -swipe / kFlingDivisor;
    if (_zoomControler) speed *= _zoomControler->getZoomRatio();
    if (glm::length(swipe) < kFlingSpeed || glm::length(_posDelta) < kFlingDelta || !dragable()) return;
    _damp->spd = speed;
    _damp->SetEnabled(true);
}

void MouseManager::OnUpdate() {
    const Ref<Camera> camera = m_Camera;
    if (!camera) return;
    const Vec2 pointer = Input::PointerPosition();
    const float now = float(Time::Now());
    if (Input::WasPointerPressed()) {
        if (!isHitBlock()) {
            const auto session = GalaxyPointSession::GetInstance();
            if (session->GalaxyPointDetailPanelIsOn()) session->SetClosePanel(1);
        }
        if (_zoomControler && ZoomControler::isZooming()) {
            _isZoom = true;
            return;
        }
        _isMovingStop = _damp && _damp->Enabled();
        // A press on the interface is the interface's, even when what it pressed is gone by the release.
        _pressedOnInterface = isHitBlock();
        _isDown = true;
        _lastMousePos = _startMousePos = pointer;
        _startTime = now;
        _isDrag = false;
        _isZoom = false;
        if (_damp) _damp->SetEnabled(false);
    }
    if (Input::WasPointerReleased()) {
        if (_isZoom) {
            _isDown = false;
            return;
        }
        if (!isHitBlock() && !_isDrag) {
            if (_isDown && !_isMovingStop) {
                if (!_pressedOnInterface) TapTile(pointer);
            } else if (_isDown) {
                Fling(pointer, now);
            }
        } else if (_isDown) {
            Fling(pointer, now);
        }
        _isDown = false;
        isDragStart = false;
        return;
    }
    if (!_isDown || !Input::IsPointerHeld()) return;
    if (_zoomControler && ZoomControler::isZooming()) {
        _isDown = false;
        _isZoom = true;
        return;
    }
    if (DesignPixels(glm::distance(pointer, _lastMousePos)) <= kStillPixels) {
        _startMousePos = pointer;
        _startTime = now;
        return;
    }
    _isDrag = true;
    const auto from = GroundPoint(*camera, _lastMousePos);
    const auto to = GroundPoint(*camera, pointer);
    if (from && to) {
        _posDelta = *to - *from;
        if (dragable()) {
            const Ref<Node> node = camera->GetNode();
            node->SetPosition(node->Position() - _posDelta);
        }
    }
    _lastMousePos = pointer;
    if (!isDragStart) {
        isDragStart = true;
        CP::Record("StarCloudScene - Drag");
    }
}

} // namespace zen
