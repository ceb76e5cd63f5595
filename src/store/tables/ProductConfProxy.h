#pragma once

#include "core/TConfProxy.h"
#include "engine/math/Color.h"

namespace zen {

class AwardVO;
class FuncDescVO;
struct PackageVO;
struct PurchasingIDVO;

/// Something the store sells for real money: a pack of premium currency, a gift pack or a card.
struct ProductVO : TDataVO {
    enum Kind { kCash = 1, kGift = 2, kMonthCard = 3, kLifetimeCard = 4, kPlatinumCard = 5 };

    /// Larger first.
    int Sort = 0;
    int Type = 0;
    int UnionGiftID = 0;
    int UnionGiftCount = 0;
    int GiftCash = 0;
    int TotalCash = 0;
    /// The former price in percent of the price; 0 for none.
    int Discount = 0;
    int ABRule = 0;
    /// Empty: every level.
    List<int> ShowLevel;
    /// Seconds after registration that it stays on sale; 0 for no such window.
    uint32_t RegistTime = 0;
    bool IsShowTime = false;
    List<int> ServerGroup;
    int ConditionType = 0;
    int ConditionParam1 = 0;
    int ConditionParam2 = 0;
    std::string BannerName;
    int BannerNameColor = 0;
    std::string Name;
    int NameColor = 0;
    std::string Title;
    int TitleColor = 0;
    std::string Desc1;
    int Desc1Color = 0;
    std::string Desc2;
    int Desc2Color = 0;
    std::string Banner;
    int Desc3Color = 0;
    /// The upper texts of the three info blocks, then their lower ones; an empty lower text hides its line.
    std::string ItemDesc1;
    std::string ItemDesc2;
    std::string ItemDesc3;
    std::string ItemDesc4;
    std::string ItemDesc5;
    std::string ItemDesc6;
    /// Their styles.
    int ItemDesc1Color = 0;
    int ItemDesc2Color = 0;
    int ItemDesc3Color = 0;
    int ItemDesc4Color = 0;
    int ItemDesc5Color = 0;
    int ItemDesc6Color = 0;
    /// The recharge row with its store product and price.
    int PurchasingID = 0;
    int BuyCount = 0;
    int ShowRelyon = 0;
    int64_t BeginTime = 0;
    int64_t EndTime = 0;
    int64_t Duration = 0;
    int PackageID = 0;
    bool IsDouble = false;
    uint32_t RecycleTime = 0;
    int RecycleCount = 0;
    List<int> FuncList;
    List<int> FuncParamList;
    List<int> FuncSubParamList;

    /// Above 0 when `other` goes first; a missing one goes last.
    int CompareTo(const Ptr<Object>& other) const;
    /// Seconds left on sale; 0 without an end or past it.
    int64_t GetCountDown() const;
    bool HasPackage() const { return PackageID != 0; }
    Ptr<PackageVO> GetPackageVO() const;
    bool HasFuncDesc() const { return !FuncList.Empty(); }
    /// One a bonus; a missing value or sub-parameter counts as 0.
    List<Ptr<FuncDescVO>> FuncDescVOList() const;
    Ptr<PurchasingIDVO> GetPurchasingIDVO() const;
    std::string NoHtmlName() const;
    std::string NoHtmlDesc() const;
};

/// What a pack holds.
struct PackageVO : TDataVO {
    int Cash = 0;
    /// The listed awards, then the premium currency.
    List<Ptr<AwardVO>> AwardVOList;
    bool HasAward() const { return !AwardVOList.Empty(); }
};

/// The art of a pack for one A/B variant.
struct ProductResourceVO : TDataVO {
    int ABIndex = 0;
    std::string DirectoryName;
    int ProductID = 0;
    std::string ResID;
    std::string BannerID;
    int InfoBackground = 0;

    std::string Icon() const { return "icon/shop/" + DirectoryName + "/" + ResID; }
    std::string BannerIcon() const { return "icon/shop/" + DirectoryName + "/" + BannerID; }
    std::string InfoBackgroundIcon() const { return "icon/shop/detail_background/" + std::to_string(InfoBackground); }
};

/// Three chains of packs, one an A/B group: a pack of a chain is offered once the one before it is bought.
struct ProductRuleVO : TDataVO {
    List<int> rule_1;
    List<int> rule_2;
    List<int> rule_3;

    const List<int>& GetRule(int index) const { return index == 3 ? rule_3 : index == 2 ? rule_2 : rule_1; }
};

/// A text style of the store's views.
struct ProductTextVO : TDataVO {
    std::string OutlineString;
    std::string ShadowString;
    std::string ColorString;

    /// White when the text is no colour.
    Color TextColor() const;
    Color OutlineColor() const;
    Color ShadowColor() const;
    bool HasOutline() const { return !OutlineString.empty(); }
    bool HasShadow() const { return !ShadowString.empty(); }
};

class ProductConfProxy : public TConfProxy<ProductConfProxy, ProductVO> {
public:
    ProductConfProxy() : TConfProxy({"package_c", "Package_Tab", "Package", ConfBundle::kSub}) {}

    /// The packs on sale for the player now, larger `Sort` first: each passes its level, server group, one-time,
    /// prerequisite, event condition, A/B chain and sale window rules. The list is the caller's, the rows shared.
    List<Ptr<ProductVO>> GetAvailableDataVOList();

private:
    Ptr<ProductVO> OnParserNode(const ConfRow& row) override;
};

class PackageConfProxy : public TConfProxy<PackageConfProxy, PackageVO> {
public:
    PackageConfProxy() : TConfProxy({"packagesub_c", "PackageSubstance_Tab", "PackageSubstance", ConfBundle::kSub}) {}

private:
    Ptr<PackageVO> OnParserNode(const ConfRow& row) override;
};

class ProductResourceConfProxy : public TConfProxy<ProductResourceConfProxy, ProductResourceVO> {
public:
    ProductResourceConfProxy() : TConfProxy({"packageres", "PackageRes_Tab", "PackageRes", ConfBundle::kSub, true}) {}

    using TConfProxy::GetDataVOByID;
    /// The art of the variant that the remote configuration picks, or of variant 0.
    Ptr<ProductResourceVO> GetDataVOByID(const ProductVO& product);
    /// Empty, and logged, when the pack has no art of that variant.
    Ptr<ProductResourceVO> GetDataVOByID(const ProductVO& product, int abIndex);

private:
    Ptr<ProductResourceVO> OnParserNode(const ConfRow& row) override;
};

class ProductRuleConfigProxy : public TConfProxy<ProductRuleConfigProxy, ProductRuleVO> {
public:
    ProductRuleConfigProxy()
        : TConfProxy({"abpackageshow_c", "ABPackageShow_Tab", "ABPackageShow", ConfBundle::kSub, true}) {}

private:
    Ptr<ProductRuleVO> OnParserNode(const ConfRow& row) override;
};

class ProductTextConfProxy : public TConfProxy<ProductTextConfProxy, ProductTextVO> {
public:
    ProductTextConfProxy() : TConfProxy({"textcolor_c", "TextColor_Tab", "TextColor"}) {}

private:
    Ptr<ProductTextVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
