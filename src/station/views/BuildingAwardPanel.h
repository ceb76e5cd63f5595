#pragma once

#include "engine/scene/Component.h"
#include "ui/list/ARender.h"

namespace zen {

class AdvancedBuildingVO;
class BuildingVO;
class FadeGroup;
class Image;
class SimpleVList;
class TText;
struct ArmyDesc;

/// A titled strip of icons in the building views, each with an optional count. An entry is a list of the icon's path
/// and, if it has one, its text. The panel hides itself when it has no entry.
class BuildingAwardPanel : public Component {
public:
    static void Describe(Type<BuildingAwardPanel>& type);

    /// The classes of which a level of the core allows more; nothing for any other row.
    void SetData(const Ptr<BuildingVO>& pBuildingVO);
    /// The player's buildings, a group to a class.
    void SetData(const List<List<Ptr<AdvancedBuildingVO>>>& groups);
    /// The player's ships, a stack to a design.
    void SetData(const List<Ptr<ArmyDesc>>& stacks);

    /// The icons of the classes that this core level raises the limit of, in a fixed order.
    static List<std::string> UnlockedIcons(const BuildingVO& row);

private:
    void OnCreate() override;
    void Show(std::string_view title, const List<Value>& entries);

    Ref<TText> m_Text;
    Ref<SimpleVList> m_SimpleVList;
};

class BuildingAwardRender : public ARender {
public:
    static void Describe(Type<BuildingAwardRender>& type);

    static constexpr float kFadeStep = 0.3f;
    static constexpr float kFadeDelay = 0.6f;

protected:
    void OnCreate() override;
    void OnSetData() override;

private:
    Ref<FadeGroup> m_pCanvasGroup;
    Ref<Image> m_pImage;
    Ref<TText> m_pText;
};

} // namespace zen
