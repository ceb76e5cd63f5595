/*
 * Turns configuration rows into the shop's records and answers what can be worked out from them.
 * Each parser fills one record from one row, and the column names are its tie to the tables.
 * References to other tables are kept as ids and looked up when asked for, so the tables need not
 * be loaded in a set order. Countdowns are worked out from the login data at each call.
 */
#include "store/tables/ProductConfProxy.h"

#include "base/Log.h"
#include "core/LM.h"
#include "items/awards/AwardVO.h"
#include "login/LoginService.h"
#include "platform/firebase/FirebaseManager.h"
#include "rules/tables/FuncDescVO.h"
#include "store/tables/PurchasingIDConfProxy.h"

namespace zen {

// Sorts the higher Sort first: with 5 here and 3 in the other the result is -1. A null counts as
// coming before this pack, and an object of another type is an error.
int ProductVO::CompareTo(const Ptr<Object>& other) const {
    if (!other) return 1;
    const auto* pack = dynamic_cast<const ProductVO*>(other.Get());
    if (!pack) Fail("Object is not a ProductVO");
    return pack->Sort < Sort ? -1 : pack->Sort > Sort ? 1 : 0;
}

// Gives the time left, or 0 both when there is no limit and when it has run out, so callers cannot
// tell the two apart. Registered at 1000 with a limit of 500, at server time 1200 the answer is
// 300. A registration limit replaces EndTime, and without a login it gives 0.
int64_t ProductVO::GetCountDown() const {
    int64_t end = EndTime;
    if (RegistTime != 0) {
        const Ptr<LoginService> login = LoginService::Existing();
        // The cast makes the sum 64 bits wide, so a late registration time plus a long limit does
        // not wrap.
        end =
            login && login->LoginInfo() && login->BaseInfo() ? int64_t{login->BaseInfo()->regist_time} + RegistTime : 0;
    }
    if (end == 0) return 0;
    return std::max<int64_t>(0, end - LoginService::GetInstance()->ServerTimeInt64());
}

Ptr<PackageVO> ProductVO::GetPackageVO() const {
    // An id of 0 means that the pack has no contents to look up, so callers must expect null.
    return PackageID == 0 ? nullptr : PackageConfProxy::GetInstance()->GetDataVOByID(PackageID);
}

// FuncList sets the length, and the other two lists are matched to it by index. With three
// functions and two parameters, the third function takes GetOr's fallback.
List<Ptr<FuncDescVO>> ProductVO::FuncDescVOList() const {
    List<Ptr<FuncDescVO>> bonuses;
    for (int i = 0; i < FuncList.Count(); ++i) {
        bonuses.Add(New<FuncDescVO>(FuncList[i], FuncParamList.GetOr(i), FuncSubParamList.GetOr(i)));
    }
    return bonuses;
}

Ptr<PurchasingIDVO> ProductVO::GetPurchasingIDVO() const {
    return PurchasingIDConfProxy::GetInstance()->GetDataVOByID(PurchasingID);
}

std::string ProductVO::NoHtmlName() const { return LM::StripTags(Name); }
// The two halves are joined without a separator.
std::string ProductVO::NoHtmlDesc() const { return LM::StripTags(Desc1 + Desc2); }

Ptr<ProductVO> ProductConfProxy::OnParserNode(const ConfRow& row) {
    const auto pack = New<ProductVO>();
    pack->ID = row.Int("package_id");
    pack->Sort = row.Int("package_showid");
    pack->Type = row.Int("package_type");
    pack->UnionGiftID = row.Int("package_uniongift");
    pack->UnionGiftCount = row.Int("package_giftcount");
    pack->GiftCash = row.Int("package_giftgec");
    pack->TotalCash = row.Int("package_gec");
    pack->Discount = row.Int("package_localcharge");
    pack->ABRule = row.Int("package_abpackage_show_id");
    pack->ShowLevel = row.Ints("package_level");
    pack->RegistTime = row.Get<uint32_t>("package_registertime_limit");
    pack->IsShowTime = row.Int("package_showtime") == 1;
    pack->ServerGroup = row.Ints("package_group");
    pack->ConditionType = row.Int("package_eventtype");
    // The columns count from 0 and the fields from 1, so eventparam0 is ConditionParam1.
    pack->ConditionParam1 = row.Int("package_eventparam0");
    pack->ConditionParam2 = row.Int("package_eventparam1");
    pack->BannerName = row.Lang("package_smalltext");
    pack->BannerNameColor = row.Int("package_smallcolor");
    pack->Name = row.Lang("package_name");
    pack->NameColor = row.Int("package_namecolor");
    pack->Title = row.Lang("package_title");
    pack->TitleColor = row.Int("package_titlecolor");
    pack->Desc1 = row.Lang("package_desc_1");
    pack->Desc1Color = row.Int("package_desccolor_1");
    pack->Desc2 = row.Lang("package_desc_2");
    pack->Desc2Color = row.Int("package_desccolor_2");
    // The third description column fills Banner, while its colour goes to Desc3Color.
    pack->Banner = row.Lang("package_desc_3");
    pack->Desc3Color = row.Int("package_desccolor_3");
    pack->ItemDesc1 = row.Lang("package_itemdesc_1");
    pack->ItemDesc1Color = row.Int("package_itemcolor_1");
    pack->ItemDesc2 = row.Lang("package_itemdesc_2");
    pack->ItemDesc2Color = row.Int("package_itemcolor_2");
    pack->ItemDesc3 = row.Lang("package_itemdesc_3");
    pack->ItemDesc3Color = row.Int("package_itemcolor_3");
    pack->ItemDesc4 = row.Lang("package_itemdesc_4");
    pack->ItemDesc4Color = row.Int("package_itemcolor_4");
    pack->ItemDesc5 = row.Lang("package_itemdesc_5");
    pack->ItemDesc5Color = row.Int("package_itemcolor_5");
    pack->ItemDesc6 = row.Lang("package_itemdesc_6");
    pack->ItemDesc6Color = row.Int("package_itemcolor_6");
    pack->PurchasingID = row.Int("package_chargeid");
    pack->BuyCount = row.Int("package_count");
    pack->ShowRelyon = row.Int("package_pregift");
    pack->BeginTime = row.Long("package_starttime");
    pack->EndTime = row.Long("package_endtime");
    pack->Duration = row.Long("package_duration");
    pack->PackageID = row.Int("package_package");
    // Any positive number counts as yes here, whereas IsShowTime asks for exactly 1.
    pack->IsDouble = row.Int("package_isfirst") > 0;
    pack->RecycleTime = row.Get<uint32_t>("package_timeleft");
    pack->RecycleCount = row.Int("package_limitcount");
    // The three lists belong together by position; FuncDescVOList joins them again.
    pack->FuncList = row.Ints("package_bufffunc");
    pack->FuncParamList = row.Ints("package_buffparam0");
    pack->FuncSubParamList = row.Ints("package_buffparam1");
    return pack;
}

Ptr<PackageVO> PackageConfProxy::OnParserNode(const ConfRow& row) {
    const auto contents = New<PackageVO>();
    contents->ID = row.Int("ps_id");
    contents->Cash = row.Int("ps_gec");
    contents->AwardVOList = AwardVO::Parse(row, "ps_itemtype", "ps_itemid", "ps_itemcount");
    // The cash is also added as an award after the parsed items, so code that walks the list needs
    // no special case for it. With 0 no entry is added.
    if (contents->Cash > 0) contents->AwardVOList.Add(New<AwardVO>(AwardType::AWARD_CASH, 0, contents->Cash));
    return contents;
}

Ptr<ProductResourceVO> ProductResourceConfProxy::OnParserNode(const ConfRow& row) {
    const auto art = New<ProductResourceVO>();
    art->ID = row.Int("pr_id");
    art->ABIndex = row.Int("pr_abindex");
    art->DirectoryName = row.String("pr_folder");
    art->ProductID = row.Int("pr_packageid");
    art->ResID = row.String("pr_resid");
    art->BannerID = row.String("pr_smallicon");
    art->InfoBackground = row.Int("pr_detailcolor");
    return art;
}

// Without the remote configuration the art of test index 0 is used.
Ptr<ProductResourceVO> ProductResourceConfProxy::GetDataVOByID(const ProductVO& product) {
    return GetDataVOByID(product,
                         FirebaseRemoteConfigManager::Available() ? FirebaseRemoteConfigManager::GetABTestIndex() : 0);
}

// Pack and index must both match, with no falling back to another index. A miss is logged and
// gives null, which the caller has to handle.
Ptr<ProductResourceVO> ProductResourceConfProxy::GetDataVOByID(const ProductVO& product, int abIndex) {
    const Ptr<ProductResourceVO> art = GetDataVOList().Find(
        [&](const Ptr<ProductResourceVO>& row) { return row->ProductID == product.ID && row->ABIndex == abIndex; });
    if (!art) Log::Warning("找不到礼包ID : {} ,对应的资源!", product.ID);
    return art;
}

// Each list is a chain of pack ids in order of sale; InChain gets the one to follow from GetRule.
Ptr<ProductRuleVO> ProductRuleConfigProxy::OnParserNode(const ConfRow& row) {
    const auto rule = New<ProductRuleVO>();
    rule->ID = row.Int("abps_id");
    rule->rule_1 = row.Ints("abps_param1");
    rule->rule_2 = row.Ints("abps_param2");
    rule->rule_3 = row.Ints("abps_param3");
    return rule;
}

namespace {

// Text that does not parse gives white, so a bad table entry still leaves something to draw with.
Color ParseOr(const std::string& text) { return Color::Parse(text).value_or(Color::White()); }

} // namespace

// The colours are kept as the table's text and parsed at each call.
Color ProductTextVO::TextColor() const { return ParseOr(ColorString); }
Color ProductTextVO::OutlineColor() const { return ParseOr(OutlineString); }
Color ProductTextVO::ShadowColor() const { return ParseOr(ShadowString); }

Ptr<ProductTextVO> ProductTextConfProxy::OnParserNode(const ConfRow& row) {
    const auto style = New<ProductTextVO>();
    style->ID = row.Int("tc_id");
    style->OutlineString = row.String("tc_outline");
    style->ShadowString = row.String("tc_shadow");
    style->ColorString = row.String("tc_color");
    return style;
}

} // namespace zen
