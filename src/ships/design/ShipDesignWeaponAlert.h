#pragma once

#include "base/OrderedMap.h"
#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class DesignPowerPartGroupVO;
class DesignSpecialPartVO;
class DesignWeaponGroupVO;
class Image;
class SimpleVList;
class TText;

/// Everything about one fitting: a weapon or power-part class with its sizes side by side in up to five columns,
/// its skills or set skills and, for a weapon, its damage against each armour; or a special part's one set of values.
/// The values are the table's; the player's bonuses only decide whether a row is worth showing.
class ShipDesignWeaponAlert : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/shipdesign/ShipDesignWeaponAlert";
    static constexpr int kColumns = 5;
    static constexpr int kArmourRows = 9;

    static void Describe(Type<ShipDesignWeaponAlert>& type);

    static Ref<ShipDesignWeaponAlert> create();
    /// Features the variant of that size, or the first for 0.
    void initView(const Value& objVO, int ss, const Ref<Node>& preView);
    void showWeaponAlert(const Value& waData);
    void hidePanel(int dex);

    int ShowSize = 0;

    void OnCreate() override;

    /// One row's values, column by column.
    using Cells = std::array<int64_t, kColumns>;

private:
    void ShowWeapons(const DesignWeaponGroupVO& group);
    void ShowPowerParts(const DesignPowerPartGroupVO& group);
    void ShowSpecialPart(const DesignSpecialPartVO& part);
    /// Shows or hides a row; a label key, if given, replaces its label.
    void SetRow(std::string_view row, bool shown, const Cells& cells, std::string_view labelKey = {});
    void SetLabel(std::string_view row, std::string_view key);
    void ShowHeader(int column, int size);
    template <class Row>
    void ShowColumns(const List<Ptr<Row>>& places);
    void ShowPart(const std::string& strIcon, const std::string& strName);
    Ref<Node> Row(std::string_view row) const;

    Ref<Node> m_Window;
    Ref<Image> m_PartPicture;
    Ref<TText> m_PartName;
    Ref<TText> m_PartDesc;
    Ref<Node> UniqueObj;
    /// The columns' heads, and the table's rows in the order of `kRows`.
    List<Ref<Node>> m_Headers;
    List<Ref<Node>> m_Rows;
    Ref<Node> m_UpkeepTitle;
    Ref<Node> m_ArmourTitle;
    Ref<Node> m_ArmourHint;
    List<Ref<Node>> m_ArmourRows;
    Ref<SimpleVList> SpecialSkillSVList;
    Ref<Node> m_SuitPanel;
    Ref<TText> m_SuitTitle;
    Ref<SimpleVList> SuitSVList;
    /// Each row's values by column, by the row's name.
    OrderedMap<std::string, List<Ref<TText>>> m_Cells;
};

/// A ship skill or set skill of a fitting: its icon, name and what it does.
class ShipSkillRender : public ARender {
public:
    static void Describe(Type<ShipSkillRender>& type);

    void RefreshView() override;

private:
    Ref<Image> m_Icon;
    Ref<TText> m_Title;
    Ref<TText> m_Desc;
};

} // namespace zen
