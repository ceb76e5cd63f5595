/*
 * Holds the ship design tables, keyed by row id, and answers lookups by id and filtered searches
 * on them. The constructor fills the tables, a configuration reset empties them, and the next
 * access through Loaded fills them again, so reads must pass through Loaded first. Weapon and
 * power part rows can then be packed into groups, one for each class.
 */
#include "ships/tables/ShipDesignProxy.h"

#include "core/KeyedRows.h"
#include "heroes/model/PieceService.h"
#include "startup/Configuration.h"

namespace zen {
namespace {

// The last digit of a slot code is the slot's size: code 23 gives 23 % 10 = 3.
constexpr int kSlotCodeBase = 10;
// Must equal the number of places in the group classes, as the member tables below are indexed up
// to it.
constexpr int kPlaces = 5;

enum PieceKind { kWeaponPiece = 1, kPowerPartPiece = 2 };

template <class Row>
void Load(Ptr<KeyedRows<Row>>& rows, ConfSource source, Ptr<Row> (*read)(const ConfRow&)) {
    LoadKeyedRows(rows, source, read, [](const Row& row) { return row.id; });
}

// Start ships need their own overload because their key field is ID, not id.
void Load(Ptr<KeyedRows<DesignInitialShipVO>>& rows, ConfSource source) {
    LoadKeyedRows(rows, source, &ShipDesignRows::ReadStartShip, [](const DesignInitialShipVO& row) { return row.ID; });
}

// Clears the rows but keeps the table object. A table that was never created is skipped.
template <class Row>
void Empty(const Ptr<ShipDesignProxy::Rows<Row>>& rows) {
    if (rows) rows->Clear();
}

List<int> SizesOf(const List<int>& slotCodes) {
    return slotCodes.Map([](int code) { return code % kSlotCodeBase; });
}

// Parts open by default need no piece. Otherwise the unlock is looked up by class, so all sizes of
// a class open together.
bool IsOpen(bool isDefaultOpen, PieceKind kind, int classID) {
    return isDefaultOpen || PieceService::GetInstance()->GetThisPieceVOIsUnlockedByTypeType(kind, classID);
}

// Makes one group for each class, then sorts the class's rows by size and fills the places by
// rank, not by size number: sizes 2 and 4 land in places 1 and 2, and places 3 to 5 keep their
// blank rows. `places` names the members to fill, which lets one template serve both kinds of
// group.
template <class Group, class Row>
List<Ptr<Group>> Package(const List<Ptr<Row>>& rows, Ptr<Row> Group::*const (&places)[kPlaces]) {
    OrderedMap<int, Ptr<Group>> groups;
    for (const Ptr<Row>& row : rows) {
        if (groups.Contains(row->classID)) continue;
        const auto group = New<Group>();
        group->classID = row->classID;
        groups.Set(row->classID, group);
    }
    List<Ptr<Group>> result;
    for (const auto& [classID, group] : groups) {
        List<Ptr<Row>> sizes = rows.Where([&](const Ptr<Row>& row) { return row->classID == classID; });
        sizes.SortBy([](const Ptr<Row>& row) { return row->size; });
        // Guards the index into the five places. A class with more rows still gets its group, with
        // every place left blank.
        if (sizes.Count() <= kPlaces) {
            for (int i = 0; i < sizes.Count(); ++i) (*group).*places[i] = sizes[i];
        }
        result.Add(group);
    }
    return result;
}

// The order here is the order of the places: entry 0 receives the smallest size.
Ptr<DesignWeaponVO> DesignWeaponGroupVO::*const kWeaponPlaces[kPlaces] = {
    &DesignWeaponGroupVO::dwVO_1, &DesignWeaponGroupVO::dwVO_2, &DesignWeaponGroupVO::dwVO_3,
    &DesignWeaponGroupVO::dwVO_4, &DesignWeaponGroupVO::dwVO_5};
Ptr<DesignPowerPartVO> DesignPowerPartGroupVO::*const kPartPlaces[kPlaces] = {
    &DesignPowerPartGroupVO::dppVO_1, &DesignPowerPartGroupVO::dppVO_2, &DesignPowerPartGroupVO::dppVO_3,
    &DesignPowerPartGroupVO::dppVO_4, &DesignPowerPartGroupVO::dppVO_5};

} // namespace

ShipDesignProxy::ShipDesignProxy() {
    SetSource();
    Initialize();
}

void ShipDesignProxy::OnInitialize() {
    TInstance::OnInitialize();
    Configuration::AddResetHandler({this, &ShipDesignProxy::OnResetConf});
    m_IsInit = true;
}

void ShipDesignProxy::SetSource() {
    Load(BaseShipDic, {"ship_c", "Ship_Tab", "Ship"}, &ShipDesignRows::ReadHull);
    Load(modDic, {"modul_c", "Modul_Tab", "Modul"}, &ShipDesignRows::ReadModule);
    Load(WeaponDic, {"weapon_c", "Weapon_Tab", "Weapon"}, &ShipDesignRows::ReadWeapon);
    Load(PowerPartDic, {"parts_c", "Parts_Tab", "Parts"}, &ShipDesignRows::ReadPowerPart);
    Load(SpecialPartDic, {"components_c", "Components_Tab", "Components"}, &ShipDesignRows::ReadSpecialPart);
    Load(InitialShipDic, {"startship_c", "StartShip_Tab", "StartShip"});
}

// Only empties the tables. Reading them again waits for the next access, when Loaded finds a table
// empty.
void ShipDesignProxy::OnResetConf() {
    Empty(BaseShipDic);
    Empty(modDic);
    Empty(WeaponDic);
    Empty(PowerPartDic);
    Empty(SpecialPartDic);
    Empty(InitialShipDic);
}

// Takes the member pointer by reference on purpose: SetSource may set a pointer that was null, and
// the return must see the new value. A copy would still be null. One empty table makes SetSource
// go through all six.
template <class Row>
const ShipDesignProxy::Rows<Row>& ShipDesignProxy::Loaded(const Ptr<Rows<Row>>& rows) {
    if (!rows || rows->Empty()) SetSource();
    return *rows;
}

// The result shares its rows with the table, so a change to a returned row would change the table
// itself.
template <class Row>
List<Ptr<Row>> ShipDesignProxy::Where(const Ptr<Rows<Row>>& rows, auto matches) {
    List<Ptr<Row>> found;
    for (const auto& [id, row] : Loaded(rows)) {
        if (matches(*row)) found.Add(row);
    }
    return found;
}

Ptr<DesignBaseShipVO> ShipDesignProxy::getDesignBaseShipVOByid(int nID) { return Loaded(BaseShipDic).GetOr(nID); }

Ptr<DesignInitialShipVO> ShipDesignProxy::GetDesignInitialShipVOByID(int nID) {
    return Loaded(InitialShipDic).GetOr(nID);
}

Ptr<DesignModVO> ShipDesignProxy::getDesignModVOByid(int nID) { return Loaded(modDic).GetOr(nID); }

Ptr<DesignWeaponVO> ShipDesignProxy::getDesignWeaponVOByid(int nID) { return Loaded(WeaponDic).GetOr(nID); }

Ptr<DesignPowerPartVO> ShipDesignProxy::getDesignPowerPartVOByid(int nID) { return Loaded(PowerPartDic).GetOr(nID); }

Ptr<DesignSpecialPartVO> ShipDesignProxy::getDesignSpecialPartVOByid(int nID) {
    return Loaded(SpecialPartDic).GetOr(nID);
}

// Goes in two steps, from the start ship's id to its ShipType, which is the id of the hull row. An
// unknown start ship gives null.
Ptr<DesignBaseShipVO> ShipDesignProxy::getDesignBaseShipVOByShip_id(int nStartShipID) {
    // Called for its effect only: it makes sure that the hull table is filled before BaseShipDic
    // is read directly below.
    Loaded(BaseShipDic);
    const Ptr<DesignInitialShipVO> startShip = GetDesignInitialShipVOByID(nStartShipID);
    return startShip ? BaseShipDic->GetOr(startShip->ShipType) : nullptr;
}

// Keeps weapons that fit one of the slots and are open to the player. Codes 11 and 23 ask for
// sizes 1 and 3; the tens digit plays no part.
List<Ptr<DesignWeaponVO>> ShipDesignProxy::getDWeaponVOListBySizeList(const List<int>& slotCodes) {
    const List<int> sizes = SizesOf(slotCodes);
    return Where(WeaponDic, [&](const DesignWeaponVO& weapon) {
        return sizes.Contains(weapon.size) && IsOpen(weapon.IsDefaultOpen, kWeaponPiece, weapon.classID);
    });
}

// Works like the weapon search, but asks for unlocks of the power part kind, as class ids are
// looked up per kind.
List<Ptr<DesignPowerPartVO>> ShipDesignProxy::getDPowerPartVOListBySizeList(const List<int>& slotCodes) {
    const List<int> sizes = SizesOf(slotCodes);
    return Where(PowerPartDic, [&](const DesignPowerPartVO& part) {
        return sizes.Contains(part.size) && IsOpen(part.IsDefaultOpen, kPowerPartPiece, part.classID);
    });
}

List<Ptr<DesignWeaponVO>> ShipDesignProxy::GetDesignWeaponVOListByClassID(int nClassID) {
    return Where(WeaponDic, [&](const DesignWeaponVO& weapon) { return weapon.classID == nClassID; });
}

List<Ptr<DesignPowerPartVO>> ShipDesignProxy::GetDesignPowerPartVOListByClassID(int nClassID) {
    return Where(PowerPartDic, [&](const DesignPowerPartVO& part) { return part.classID == nClassID; });
}

List<Ptr<DesignSpecialPartVO>> ShipDesignProxy::getDSpesialPartVOListByShipType(int nShipType) {
    return Where(SpecialPartDic, [&](const DesignSpecialPartVO& part) { return part.shipType == nShipType; });
}

List<Ptr<DesignSpecialPartVO>>
ShipDesignProxy::getSameTypeSpecialPartVOInThisShipTypeByShipTypeAndPartType(int nShipType, int nType) {
    return Where(SpecialPartDic,
                 [&](const DesignSpecialPartVO& part) { return part.shipType == nShipType && part.type == nType; });
}

List<Ptr<DesignModVO>> ShipDesignProxy::getSameShipSameTypeDesignModVOByShipTypeAndType(int nShipType, int nType) {
    return Where(modDic,
                 [&](const DesignModVO& module) { return module.shipType == nShipType && module.type == nType; });
}

// Groups only the rows passed in, so sizes that an earlier filter removed are absent from the
// groups too.
List<Ptr<DesignWeaponGroupVO>>
ShipDesignProxy::packagingDesignWeaponGroupVOList(const List<Ptr<DesignWeaponVO>>& rows) {
    return Package<DesignWeaponGroupVO>(rows, kWeaponPlaces);
}

List<Ptr<DesignPowerPartGroupVO>>
ShipDesignProxy::packagingDesignPowerPartGroupVOList(const List<Ptr<DesignPowerPartVO>>& rows) {
    return Package<DesignPowerPartGroupVO>(rows, kPartPlaces);
}

} // namespace zen
