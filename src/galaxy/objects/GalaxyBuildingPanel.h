#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace zen {

class Image;
class Label;
class Slider;
class SpaceBuildingRangeUtil;
class SpaceBuildingVO;
class UnionIcon;

/// The label panel that alliance and personal buildings and the contested centre carry on the galaxy map, and the range
/// circles among their children: the small icon, the hit-point and build-progress bars of the near and far panels, the
/// alliance emblem and the name. Every part is optional; a template without it leaves it empty.
class GalaxyBuildingPanel {
protected:
    /// Building status of a finished building, the one that shows no build progress.
    static constexpr int kComplete = 1;

    /// Finds the parts of the building's label by their fixed paths, wherever the label is shown.
    void FindPanelParts(const Ref<Node>& building);
    /// The fills of all four bars take the colour.
    void SetBarFills(const Color& colour) const;
    void showBuildingBars(bool shown) const;
    /// Cover, attack, trap and protect ranges of the row, drawn again.
    void setRanges(const SpaceBuildingVO& row) const;

    /// Grows both kinds of bar from the cell's figures, stored at its `begin_time`, to `now`: the building gains a
    /// tenth of its speed each second. Returns the hit points gained.
    template <class Cell>
    double GrowBars(const Cell& building, int64_t now) const {
        const double grown = building.speed * 0.1 * double(now - int64_t(building.begin_time));
        if (building.status != kComplete) {
            const float progress = Fraction(grown + building.hp, building.max_hp);
            SetPair(m_pMBuildingSlider, m_pNBuildingSlider, progress);
        }
        SetPair(m_pMSlider, m_pNSlider, Fraction(grown + building.hp - building.hurt, building.max_hp));
        return grown;
    }

    static float Fraction(double part, double whole) {
        return whole <= 0 ? 0 : float(std::clamp(part / whole, 0.0, 1.0));
    }

    Ref<Node> m_pView;
    Ref<Image> m_pSmallIconImage;
    Ref<Slider> m_pMSlider;
    Ref<Image> m_pMSliderImage;
    Ref<Slider> m_pMBuildingSlider;
    Ref<Image> m_pMBuildingSliderImage;
    Ref<Slider> m_pNSlider;
    Ref<Image> m_pNSliderImage;
    Ref<Slider> m_pNBuildingSlider;
    Ref<Image> m_pNBuildingSliderImage;
    Ref<UnionIcon> m_pUnionIcon;
    Ref<Label> m_pNText;
    Ref<SpaceBuildingRangeUtil> m_pSpaceBuildingRangeUtil;

private:
    static void SetPair(const Ref<Slider>& near, const Ref<Slider>& far, float value);
};

} // namespace zen
