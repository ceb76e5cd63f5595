#pragma once

#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Image;
class PictorialBookItem;
class PictorialBookVO;
class SimpleTab;
class SimpleVList;
class TText;
class Toggle;

/// A page of the collection book: the entries of one kind, with the player's progress, and the details of the one
/// chosen. It fills itself once, when first shown, from the player's state at that moment.
class PictorialBookContent : public Component {
public:
    static void Describe(Type<PictorialBookContent>& type);

    virtual int Kind() const = 0;
    /// Highlights the row and shows its entry.
    void SetPictorialBookItem(const Ref<PictorialBookItem>& item);

    List<Ptr<PictorialBookVO>> PictorialBookVOList;
    Ref<PictorialBookItem> ChooseItem;
    /// The entry to show first; the first of the list unless the book was opened on another.
    Ptr<PictorialBookVO> firstVo;
    /// The entry the page shows now: the player's choice once there is one, which scrolling keeps.
    Ptr<PictorialBookVO> chosenVo;

    void OnStart() override;

protected:
    virtual void ShowDetails(const PictorialBookVO& entry) = 0;
    /// The ring and its text for an entry that a piece unlocks.
    void ShowPieceProgress(const PictorialBookVO& entry);

    Ref<SimpleVList> m_SimpleVList;
    Ref<TText> m_Name;
    Ref<Image> m_Icon;
    Ref<Image> m_Quan;
    Ref<TText> m_JinduValue;
};

/// The ship blueprints: a design's figures, with a toggle for the full set.
class PictorialBookLantuContent : public PictorialBookContent {
public:
    static void Describe(Type<PictorialBookLantuContent>& type);
    int Kind() const override;
    void DetailsBtnClickEvent(bool isOn);
    void OnStart() override;

protected:
    void ShowDetails(const PictorialBookVO& entry) override;

private:
    Ref<TText> m_Attack;
    Ref<TText> m_HP;
    Ref<TText> m_HuDun;
    Ref<TText> m_HuJia;
    Ref<TText> m_MingZhong;
    Ref<TText> m_HuiBi;
    Ref<TText> m_SOL;
    Ref<TText> m_FTL;
    Ref<TText> m_ZhuangJia;
    Ref<TText> m_GotoDescrib;
    Ref<Node> m_GotoBtn;
    Ref<Toggle> m_DetailsBtn;
    Ref<Node> m_DetailsPanel;
    Ref<TText> m_PropDescrib;
};

/// What the weapon and power-part pages share: the entry, its set skills and a button to the class's details.
class PictorialBookEquipContent : public PictorialBookContent {
public:
    static void Describe(Type<PictorialBookEquipContent>& type);
    void ClickDetailsEvent();

protected:
    void ShowDetails(const PictorialBookVO& entry) override;
    /// Opens the detail window of the class that the chosen entry names.
    virtual void OpenClassDetails(int classID) = 0;

private:
    Ref<TText> m_GotoDescrib;
    Ref<TText> m_PropDescrib;
    Ref<Node> m_GotoBtn;
    Ref<Node> UniqueObj;
    Ref<Node> SkillTitleObj;
    Ref<SimpleVList> SkillSVList;
};

class pictorialBookWeaponContent : public PictorialBookEquipContent {
public:
    static void Describe(Type<pictorialBookWeaponContent>& type) {}
    int Kind() const override;

protected:
    void OpenClassDetails(int classID) override;
};

class PictorialBookPartsContent : public PictorialBookEquipContent {
public:
    static void Describe(Type<PictorialBookPartsContent>& type) {}
    int Kind() const override;

protected:
    void OpenClassDetails(int classID) override;
};

/// The technologies: only whether each is open to research.
class PictorialBookTechContent : public PictorialBookContent {
public:
    static void Describe(Type<PictorialBookTechContent>& type);
    int Kind() const override;

protected:
    void ShowDetails(const PictorialBookVO& entry) override;

private:
    Ref<TText> m_Desc;
    Ref<TText> m_Value;
};

/// The collection book: every weapon class, power-part class, ship blueprint and technology there is to collect.
class PictorialBookView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/pictorialBook/pokedexView";
    static constexpr int kLantuTab = 0;
    static constexpr int kWeaponTab = 1;
    static constexpr int kPartsTab = 2;
    static constexpr int kTechTab = 3;

    static void Describe(Type<PictorialBookView>& type);

    static Ref<PictorialBookView> Creat();
    /// The book made last.
    static const Ref<PictorialBookView>& View() { return s_View; }
    /// Call right after Creat. Opens on the entry of that piece, on the tab of its kind.
    void Init(int piecesId, int type);
    void Init(const Ptr<PictorialBookVO>& bookVo, int type);

    bool IsChoose(const PictorialBookVO& vo) const;
    void ChooseItem(const Ref<PictorialBookItem>& item);
    void ClickGotoBtnEvent();
    int GetCurrentPictorialBook() const;

    static int TabOfKind(int kind);

    Ptr<PictorialBookVO> choosePictorialBookVO;
    /// The entry chosen on the page on show: what go-to acts on.
    Ptr<PictorialBookVO> ShownEntry() const;

    void OnCreate() override;

private:
    Ref<PictorialBookContent> PageOfKind(int kind) const;

    Ref<PictorialBookLantuContent> m_PictorialBookLantuContent;
    Ref<pictorialBookWeaponContent> m_pictorialBookWeaponContent;
    Ref<PictorialBookPartsContent> m_PictorialBookPartsContent;
    Ref<PictorialBookTechContent> m_PictorialBookTechContent;
    Ref<SimpleTab> m_SimpleTab;
    Ref<Node> m_ViewTopUI;

    static inline Ref<PictorialBookView> s_View;
};

/// A row of a book page: the entry's icon, name and how far the player has come.
class PictorialBookItem : public ARender {
public:
    static void Describe(Type<PictorialBookItem>& type);

    Ptr<PictorialBookVO> Entry() const;
    void ShowHighlight(bool bShow);

protected:
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override;

private:
    Ref<Image> m_Icon;
    Ref<TText> m_Name;
    Ref<TText> m_Num;
    Ref<Node> m_ChooseBg;
    Ref<Image> m_SuitIcon;
};

/// A skill of a weapon entry, and where it comes from.
class PokedexViewWeaponRender : public ARender {
public:
    static void Describe(Type<PokedexViewWeaponRender>& type);

protected:
    void OnSetData() override;

    Ref<Image> Icon;
    Ref<TText> TitleText;
    Ref<TText> DescText;
    Ref<TText> SourceText;
};

/// A set skill of a power-part entry, with the set and how many of its parts it needs.
class PokedexViewPartsRender : public ARender {
public:
    static void Describe(Type<PokedexViewPartsRender>& type);

protected:
    void OnSetData() override;

    Ref<Image> Icon;
    Ref<TText> TitleText;
    Ref<TText> DescText;
    Ref<TText> SuitNameText;
};

} // namespace zen
