#pragma once

#include "base/OrderedMap.h"
#include "base/Ptr.h"
#include "engine/scene/Component.h"

namespace zen {

struct Position;

/// Turns the cells of the galaxy on show into map objects under its own node: an object for each new cell, new data
/// for each changed one, and back to the pool with each vanished one. The first fill of a scene is spread over
/// frames, the player's station and the centre first. It also keeps the star objects by their place.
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
    void OnStart() override;
    void OnDestroy() override;
    Task Starting();
    /// Asks for the cells of the galaxy on show when it is in radar range or is the player's own.
    void reqMapInfoAtStart();
    Task addMapObject(std::string key, int order);
    void removeObject(const std::string& key);

    static inline Ref<RefreshGalaxyObjectManager> g_Instance;
    OrderedMap<std::string, Ref<Node>> mapObjectDic;
    OrderedMap<std::string, Ref<Node>> starObjectDic;
    int m_RuinsCount = 0;
    bool _isFirstRefresh = true;
};

} // namespace zen
