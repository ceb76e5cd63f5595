#pragma once

#include "engine/scene/Template.h"

namespace zen {

class Button;
class Image;
class Picture;
class TText;

/// The entry that forms a new fleet: pressable while a place is free; at the limit it names what opens the next
/// place (the next station level that adds one, or the research), or says that no more places can be had.
class AddFleetConditions : public Component {
public:
    static void Describe(Type<AddFleetConditions>& type);

    /// The last station level that the next levels are looked up from.
    static constexpr int kLastUpgradeableStation = 105;
    static constexpr int kFleetResearch = 20501;
    /// The room below the entry once it has shrunk to its note.
    static constexpr float kNoMorePadding = 10;

    void OnEvent();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    List<Ptr<Picture>> m_ConditionsSpriteList;
    Ref<Node> m_FreePanel;
    Ref<Node> m_ConditionPanel;
    Ref<TText> m_ConditionText;
    Ref<Image> m_ConditionIcon;
    Ref<Node> m_NoMorePanel;
    Ref<Button> m_Button;
};

} // namespace zen
