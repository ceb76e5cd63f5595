/*
 * Builds ItemVO objects from table rows and answers queries over them. OnParserNode fills one
 * object per row, and the list getters start from GetDataVOList, filter it where needed and end in
 * InDisplayOrder. The queries by function, resource, type or sample item all narrow down to
 * ListWith, which compares one integer field.
 */
#include "items/bag/ItemConfProxy.h"

#include "core/ParamConfProxy.h"

namespace zen {
namespace {

List<Ptr<ItemVO>> InDisplayOrder(List<Ptr<ItemVO>> items) {
    // Larger Sort values come first: 30, 20, 10.
    items.Sort([](const Ptr<ItemVO>& a, const Ptr<ItemVO>& b) { return a->Sort > b->Sort; });
    return items;
}

} // namespace

List<Ptr<ItemVO>> ItemConfProxy::GetSortedList() { return InDisplayOrder(GetDataVOList()); }

List<Ptr<ItemVO>> ItemConfProxy::GetItemVOListByFuncID(int nFuncID) { return ListWith(&ItemVO::ItemFunc, nFuncID); }

List<Ptr<ItemVO>> ItemConfProxy::GetItemVOListByResID(int nResID) {
    // The resource number becomes part of a parameter name: 3 reads "func_add_res3", and the
    // number stored there is the ItemFunc to filter by.
    return GetItemVOListByFuncID(ParamConfProxy::GetInstance()->GetParam<int>(fmt::format("func_add_res{}", nResID)));
}

// The item must not be null. Its own entry matches too, since the filter compares ItemFunc and not
// ID.
List<Ptr<ItemVO>> ItemConfProxy::GetItemVOListByItem(const Ptr<ItemVO>& pItemVO) {
    return GetItemVOListByFuncID(pItemVO->ItemFunc);
}

List<Ptr<ItemVO>> ItemConfProxy::GetItemVOListByType(int nType) { return ListWith(&ItemVO::Type, nType); }

List<Ptr<ItemVO>> ItemConfProxy::GetUnionItemVOList() {
    return InDisplayOrder(GetDataVOList().Where(&ItemVO::CanSaleInUnion));
}

// The member pointer chooses the field to compare, so a query on another int field of ItemVO needs
// no new loop.
List<Ptr<ItemVO>> ItemConfProxy::ListWith(int ItemVO::*field, int value) {
    return InDisplayOrder(GetDataVOList().Where([&](const Ptr<ItemVO>& item) { return (*item).*field == value; }));
}

Ptr<ItemVO> ItemConfProxy::OnParserNode(const ConfRow& row) {
    const auto item = New<ItemVO>();
    item->ID = row.Int("item_id");
    item->Sort = row.Int("item_showid");
    item->Name = row.Lang("item_name");
    item->ResID = row.Int("item_icon");
    item->ItemFunc = row.Int("item_func");
    item->Func = row.Int("item_functofunc");
    item->FuncParam = row.Int("item_funcparam");
    item->Param = row.Int("item_param1");
    item->Duration = row.Int("item_duration");
    item->Desc = row.Lang("item_desc");
    item->ShowItemList = row.Split<std::string>("item_show");
    // Type comes from item_class, while item_type goes to ShowType; GetItemVOListByType filters on
    // the former.
    item->Type = row.Int("item_class");
    item->UnLockLevel = row.Int("item_uselevel");
    // A flag is set by exactly 1; 0 or 2 reads as false.
    item->InventoryUse = row.Int("item_inventoryuse") == 1;
    item->IsProduct = row.Int("item_isgoods") == 1;
    item->Price = row.Int("item_price");
    item->ShowType = row.Int("item_type");
    item->ProductType = row.Int("item_isugoods");
    item->UnionPrice = row.Int("item_uprice");
    item->Quality = row.Int("item_quality");
    item->BuffID = row.Int("item_buffid");
    return item;
}

} // namespace zen
