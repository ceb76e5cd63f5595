#pragma once

#include "core/ACommand.h"
#include "engine/scene/Node.h"

namespace zen {

class AdvancedBuildingVO;

/// Which building's own screen to open, and the view that it covers until it closes.
class SpecialBuildingCommandData : public Object {
public:
    SpecialBuildingCommandData(Ptr<zen::AdvancedBuildingVO> building, Ref<Node> preView)
        : AdvancedBuildingVO(std::move(building)), PreView(std::move(preView)) {}

    Ptr<zen::AdvancedBuildingVO> AdvancedBuildingVO;
    Ref<Node> PreView;
};

/// Opens the screen of a building's class, if it has one: ship training, design, research, defence, recruitment,
/// module slots or the prison. Anything but a SpecialBuildingCommandData is ignored.
class HandleSpecialBuildingCommand : public ACommand {
public:
    void Excute(const Value& pParam = {}) override;
};

} // namespace zen
