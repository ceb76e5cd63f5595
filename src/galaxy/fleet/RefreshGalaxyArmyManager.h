#pragma once

#include "core/TEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Task.h"
#include "protocol/Records.h"

#include <unordered_map>
#include <vector>

namespace zen {

class GalaxyObjectArmy;

/// Keeps one pooled fleet object for every fleet record that moves inside the shown galaxy, under its own node.
/// While a galaxy opens, new fleets are spread over frames, the player's own and fighting ones first; later they
/// appear at once. It builds nothing by itself: objects come and go with the fleet change notices.
class RefreshGalaxyArmyManager : public Component {
public:
    static void Describe(Type<RefreshGalaxyArmyManager>& type);

    /// Inside the shown galaxy; on a task node every record is.
    static bool isInGalaxy(const ArmyShowInfo& info);
    /// Smaller first: own fleets, fighting before idle.
    static int OrderKey(const ArmyShowInfo& info);

    const List<Ref<Node>>& getArmyObjectList() const { return _armyObjectList; }
    Ref<GalaxyObjectArmy> getArmyObjectByDex(const std::string& index) const;
    /// Goes up, past any number given before by any manager, whenever an object is listed under an index or taken
    /// off: while it stands, an object found for an index that still shows that index is the one found again.
    uint64_t LookupRevision() const { return m_LookupRevision; }
    Ptr<ArmyShowInfo> getArmyInfoByDex(const std::string& index) const;
    void onArmayInfoChange(const List<std::string>& changed);

    /// Told of each new fleet object that arrives with an effect.
    Delegate<void(const Ref<Node>&)> onAddArmy;
    /// The fleet that the idle guide points at: it is not kept waiting.
    std::string guideArmyIndex;

private:
    void OnStart() override;
    void OnDestroy() override;
    Task Listen();
    Task startToAddArmy(Ptr<ArmyShowInfo> info, int order);
    void realAddArmy(const Ptr<ArmyShowInfo>& info);
    /// Hands the objects in `told` their fleets' records, if that is all a notice does; does nothing and says so
    /// otherwise.
    bool OnlyHandOver(const std::vector<const GalaxyObjectArmy*>& told);

    float _startTime = 0;
    int _updateTime = 0;
    List<Ref<Node>> _armyObjectList;
    /// The fleet of each listed object, in the same order, so that a notice that names a hundred fleets of six hundred
    /// need not look for it among each object's components.
    List<Ref<GalaxyObjectArmy>> _armies;
    /// The listed objects by their fleet's index, each checked when it is looked up; what is not here is looked for
    /// in the list. Ships look up their foe at every shot, and a notice each of hundreds of fleets.
    mutable std::unordered_map<std::string, Ref<GalaxyObjectArmy>> _byIndex;
    mutable uint64_t m_LookupRevision = 0;
    void LookupChanged() const;
    bool _listening = false;
};

} // namespace zen
