#pragma once

#include "base/OrderedMap.h"
#include "base/Ptr.h"
#include "engine/scene/Component.h"

#include <limits>
#include <map>
#include <vector>

namespace zen {

class Camera;
class GalaxyObjectBase;
struct Position;

/// Turns the cells of the galaxy on show into map objects under its own node: an object for each new cell, new data
/// for each changed one, and back to the pool with each vanished one. The first fill of a scene is spread over
/// frames, the player's station and the centre first. It also keeps the star objects by their place.
///
/// The stations, deposits and buildings of a galaxy seen in depth lie in squares of the map; the objects of a square
/// wholly out of the main camera's view, by a margin that holds their models, labels and effects, rest (see
/// `GalaxyObjectBase::rest`) until it comes near the view again.
///
/// One per galaxy scene; it resets the map data when it starts and clears the cells when it goes.
class RefreshGalaxyObjectManager : public Component {
public:
    static Ref<RefreshGalaxyObjectManager> GetInstance() { return g_Instance; }
    static bool HasInstance() { return bool(g_Instance); }

    /// The template that draws a cell's kind in this scene; empty for a cell that holds nothing.
    static std::string templateFor(const class GalaxyMapInfoVO& cell);
    /// The wait, in frames, of the place'th creation of a first fill.
    static int waitFrames(int order);
    /// Whether the objects that a template makes rest out of view.
    static bool restsOutOfView(const std::string& templateName);
    /// The side of the squares of the map whose objects rest together.
    static constexpr float kRestSquare = 120;
    /// How far beyond its place an object's model, label or effects may show: its labels grow as the map zooms out
    /// of the near view.
    static constexpr float kRestReach = 160;
    static constexpr float kRestReachNear = 80;

    int RuinsCount() const { return m_RuinsCount; }
    List<Ref<Node>> getMapObjectList() const;
    List<Ref<Node>> getStarObjectList() const;
    Ref<Node> getGalaxyObjectByPos(const Ptr<Position>& position) const;
    Ref<Node> getStarObjectByPos(const Ptr<Position>& position) const;
    void addStarObject(const Ref<Node>& star, const std::string& key);
    void onMapInfoChange(const List<std::string>& keys);
    /// `changed` empty: no existing object gets new data.
    void refresh(const Ptr<List<std::string>>& changed);

    /// The resource cell that the idle guide points at; its object comes without waiting.
    Ptr<Position> guideSourcePos;

private:
    /// The objects of one square of the map, and whether the view may see it.
    struct RestSquare {
        /// As a `Lookout` tells it, seen until a look says otherwise.
        bool seen = true;
        List<Ref<GalaxyObjectBase>> objects;
        /// The least and the most of the objects' places, and the ball round them.
        Vec3 low{std::numeric_limits<float>::max()};
        Vec3 high{std::numeric_limits<float>::lowest()};
        Vec3 centre;
        float radius = 0;
        /// Whether every object in it is as the sight says.
        bool settled = true;
    };
    /// Objects of a square that the widened view has come upon, but whose models, labels and effects cannot show yet,
    /// wake at most this many a frame rather than all in the frame the square is first seen.
    static constexpr int kWakesAFrame = 2;

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    /// Files the objects that have shown their cells by their places, and rests or wakes those of the squares whose
    /// sight changed.
    void restOutOfView();
    void fileForRest(const Ref<GalaxyObjectBase>& object);
    void forgetForRest(const Ref<GalaxyObjectBase>& object);
    Task Starting();
    /// Asks for the cells of the galaxy on show when it is in radar range or is the player's own.
    void reqMapInfoAtStart();
    Task addMapObject(std::string key, int order);
    void removeObject(const std::string& key);

    static inline Ref<RefreshGalaxyObjectManager> g_Instance;
    OrderedMap<std::string, Ref<Node>> mapObjectDic;
    OrderedMap<std::string, Ref<Node>> starObjectDic;
    /// Objects that may rest but do not show their cells yet, and so have no place.
    List<Ref<GalaxyObjectBase>> m_Unfiled;
    std::vector<RestSquare> m_RestSquares;
    /// Where each square of the map lies among them, by its column and row.
    std::map<int64_t, size_t> m_RestSquareAt;
    Ref<Camera> m_Camera;
    int m_RuinsCount = 0;
    bool _isFirstRefresh = true;
};

} // namespace zen
