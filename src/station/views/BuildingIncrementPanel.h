#pragma once

#include "engine/scene/Component.h"
#include "ui/list/ARender.h"

namespace zen {

class BuildingVO;
class Image;
class SimpleVList;
class TText;

/// What a level of a building brings: for each figure of its class, the figure below it, the gain and two bars.
/// A row's data is five values: the label, the old figure, the gain ("" when nothing is gained), the new bar value and
/// the old bar value.
class BuildingIncrementPanel : public Component {
public:
    static void Describe(Type<BuildingIncrementPanel>& type);

    /// Rebuilds the rows a moment later; a burst of calls rebuilds once, with the last row.
    void SetData(const Ptr<BuildingVO>& pBuildingVO);
    void OnSetData();

    /// The rows for a level; none for a class without figures.
    static List<List<Value>> MakeRows(const BuildingVO& row);

private:
    void OnCreate() override;

    Ref<SimpleVList> m_SimpleVList;
    Ptr<BuildingVO> m_pBuildingVO;
};

class BuildingIncrementRender : public ARender {
public:
    static void Describe(Type<BuildingIncrementRender>& type);

protected:
    void OnSetData() override;

private:
    Ref<TText> m_LabelText;
    Ref<TText> m_ValueText;
    Ref<TText> m_GainText;
    /// The new figure, under the old one.
    Ref<Image> m_NewBar;
    Ref<Image> m_OldBar;
};

} // namespace zen
