#pragma once

#include "core/KeyedRows.h"
#include "core/TInstance.h"
#include "ships/tables/DesignPartGroupVO.h"

namespace zen {

/// The six ship parts tables of the player's server type: hulls, sections, weapons, power parts, special parts and
/// start ships. They are read together on first use, and again on the first lookup after the server type changes.
///
/// Lookups give the shared row, or an empty Ptr for an unknown id; lists are new, in the order of the table's text.
/// A table that cannot be read throws out of the lookup that read it.
class ShipDesignProxy : public TInstance<ShipDesignProxy> {
public:
    template <class Row>
    using Rows = KeyedRows<Row>;

    ShipDesignProxy();

    /// Reads all six tables anew.
    void SetSource();
    /// Forgets the rows; those handed out stay readable.
    void OnResetConf();

    Ptr<DesignBaseShipVO> getDesignBaseShipVOByid(int nID);
    Ptr<DesignInitialShipVO> GetDesignInitialShipVOByID(int nID);
    Ptr<DesignModVO> getDesignModVOByid(int nID);
    Ptr<DesignWeaponVO> getDesignWeaponVOByid(int nID);
    Ptr<DesignPowerPartVO> getDesignPowerPartVOByid(int nID);
    Ptr<DesignSpecialPartVO> getDesignSpecialPartVOByid(int nID);
    /// The hull of the start ship's class.
    Ptr<DesignBaseShipVO> getDesignBaseShipVOByShip_id(int nStartShipID);

    /// The weapons that fit slots of those codes, if they are open by default or their class blueprint is unlocked.
    List<Ptr<DesignWeaponVO>> getDWeaponVOListBySizeList(const List<int>& slotCodes);
    List<Ptr<DesignPowerPartVO>> getDPowerPartVOListBySizeList(const List<int>& slotCodes);
    /// Locked or not.
    List<Ptr<DesignWeaponVO>> GetDesignWeaponVOListByClassID(int nClassID);
    List<Ptr<DesignPowerPartVO>> GetDesignPowerPartVOListByClassID(int nClassID);
    List<Ptr<DesignSpecialPartVO>> getDSpesialPartVOListByShipType(int nShipType);
    List<Ptr<DesignSpecialPartVO>> getSameTypeSpecialPartVOInThisShipTypeByShipTypeAndPartType(int nShipType,
                                                                                               int nType);
    List<Ptr<DesignModVO>> getSameShipSameTypeDesignModVOByShipTypeAndType(int nShipType, int nType);

    /// Groups by class, in the order in which each class first comes; a class of more than five rows keeps blanks.
    static List<Ptr<DesignWeaponGroupVO>> packagingDesignWeaponGroupVOList(const List<Ptr<DesignWeaponVO>>& rows);
    static List<Ptr<DesignPowerPartGroupVO>>
    packagingDesignPowerPartGroupVOList(const List<Ptr<DesignPowerPartVO>>& rows);

    Ptr<Rows<DesignBaseShipVO>> BaseShipDic;
    Ptr<Rows<DesignModVO>> modDic;
    Ptr<Rows<DesignWeaponVO>> WeaponDic;
    Ptr<Rows<DesignPowerPartVO>> PowerPartDic;
    Ptr<Rows<DesignSpecialPartVO>> SpecialPartDic;
    Ptr<Rows<DesignInitialShipVO>> InitialShipDic;

protected:
    void OnInitialize() override;

private:
    /// The map, read first if it is missing or empty.
    template <class Row>
    const Rows<Row>& Loaded(const Ptr<Rows<Row>>& rows);
    template <class Row>
    List<Ptr<Row>> Where(const Ptr<Rows<Row>>& rows, auto matches);
};

} // namespace zen
