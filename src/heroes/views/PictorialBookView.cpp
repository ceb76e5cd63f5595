/*
 * Drives the collection book: four pages, one per kind of entry, each with a list of rows and a
 * details panel. Init stores the opening entry in its page's firstVo and selects the tab; the
 * page's OnStart loads the entries, hands them to the list and draws the details. Rows reach the
 * book through the static s_View: a row asks IsChoose when it gets data, and a chosen or tapped
 * row goes through ChooseItem to its page, which moves the highlight and redraws the details. The
 * skill rows at the end also adapt to the ship editor when it is in the scene.
 */
#include "heroes/views/PictorialBookView.h"

#include "core/FontColor.h"
#include "core/LM.h"
#include "core/LMForConf.h"
#include "core/TResources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "events/model/PvPService.h"
#include "heroes/model/PieceService.h"
#include "heroes/tables/PictorialBookProxy.h"
#include "heroes/tables/PieceProxy.h"
#include "hud/feedback/GameHint.h"
#include "ships/design/ShipDesignSubStepView.h"
#include "ships/design/ShipDesignWeaponAlert.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipDesignVO.h"
#include "ships/tables/ShipDesignProxy.h"
#include "ships/tables/ShipDesignRows.h"
#include "ships/tables/ShipDesignSkillProxy.h"
#include "starcloud/scene/SwitchFromPvPAndNormal.h"
#include "startup/LevelNameEnum.h"
#include "startup/scene/ThroughLoading.h"
#include "station/research/tables/ResearchConfProxy.h"
#include "station/research/tables/ResearchVO.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"
#include "ui/view/PartHelpers.h"
#include "ui/widgets/SimpleTab.h"

namespace zen {

using view_parts::Show;

namespace {

using view_parts::SetText;

// Goes by the entry's piece, so it suits entries that a piece unlocks. Technologies go by
// ResearchOpen, and ships without a piece by their special status or HasUsableDesign.
bool Unlocked(const PictorialBookVO& entry) {
    return PieceService::GetInstance()->ThisPieceIDHaveUnlocked(entry.PieceId);
}

/// Whether the research that a technology entry names needs no piece that the player lacks.
bool ResearchOpen(const PictorialBookVO& entry) {
    // An entry whose PropId finds no research counts as open. A true FillPrePiece makes it locked.
    const Ptr<ResearchVO> research = ResearchConfProxy::GetInstance()->FindDataVO(entry.PropId);
    return !research || !research->FillPrePiece();
}

// PropId is taken here as the id of a starting ship, by ResearchOpen as a research id and by the
// equipment pages as a class id, so what it means depends on the entry's kind.
bool HasUsableDesign(const PictorialBookVO& entry) {
    return ShipDesignService::GetInstance()->ThisShipDesignCanUseByStartShipID(entry.PropId);
}

// The auto parameter makes this a template, so design figures of different number types share one
// formatter.
std::string Number(auto value) { return fmt::format("{}", value); }

/// A skill row drops its own plate over the ship editor.
void HideBackground(const Ref<Node>& row) {
    if (const auto plate = row->GetComponent<Image>()) plate->SetEnabled(false);
}

/// A skill row's picture, name and description, as they read outside the ship editor.
void DrawSkill(const ShipDesignSkillVO& skill, const Ref<Image>& icon, const Ref<TText>& title,
               const Ref<TText>& desc) {
    if (icon) {
        icon->SetPicture(TResources::LoadSprite(skill.IconStr(), "png"));
        // Clears the grey that an earlier skill may have left on this row. Callers that grey the
        // icon must do so after this call.
        icon->SetGrey(false);
    }
    SetText(title, skill.NameStr);
    SetText(desc, skill.DescStr);
}

} // namespace

void PictorialBookContent::Describe(Type<PictorialBookContent>& type) {
    type.Field("m_SimpleVList", &PictorialBookContent::m_SimpleVList)
        .Field("m_Name", &PictorialBookContent::m_Name)
        .Field("m_Icon", &PictorialBookContent::m_Icon)
        .Field("m_Quan", &PictorialBookContent::m_Quan)
        .Field("m_JinduValue", &PictorialBookContent::m_JinduValue);
    // These two may be missing from a page, which is why the code tests m_Quan before using it;
    // the technology page touches neither.
    type.Optional({"m_JinduValue", "m_Quan"});
}

void PictorialBookContent::OnStart() {
    PictorialBookVOList = PictorialBookProxy::GetInstance()->GetPictorialBookVOByType(Kind());
    if (PictorialBookVOList.Empty()) {
        // With no entries there is nothing to describe, so the icon is hidden and firstVo stays as
        // Init left it.
        m_Icon->GetNode()->SetActive(false);
        return;
    }
    ChooseItem = {};
    // An entry set by Init is kept; otherwise the list's first one opens the page. This has to
    // come before the rows get their data, because IsChoose falls back on firstVo to decide which
    // row is highlighted.
    if (!firstVo) firstVo = PictorialBookVOList.First();
    m_SimpleVList->SetDataProvider(PictorialBookVOList);
    // Draws the details directly, so they appear even if the list has not drawn a row for this
    // entry.
    ShowDetails(*firstVo);
}

void PictorialBookContent::SetPictorialBookItem(const Ref<PictorialBookItem>& item) {
    // The earlier row loses its highlight only if it is a different one. The same row can come
    // again when its data is set anew, and then the details are just redrawn.
    if (ChooseItem && ChooseItem != item) ChooseItem->ShowHighlight(false);
    if (!item) return;
    item->ShowHighlight(true);
    ChooseItem = item;
    if (const Ptr<PictorialBookVO> entry = item->Entry()) {
        // The entry is kept apart from the row, since a row can be given other data while the
        // player's choice stands.
        chosenVo = entry;
        ShowDetails(*entry);
    }
}

// An unlocked piece fills the ring whatever Progress returns. Otherwise the fraction drives both
// ring and text: 0.25 fills a quarter and reads "25%", and 0.333 reads "33%", as the format drops
// the decimals.
void PictorialBookContent::ShowPieceProgress(const PictorialBookVO& entry) {
    if (Unlocked(entry)) {
        if (m_JinduValue) m_JinduValue->SetLangID("com@AlreadyOwn");
        if (m_Quan) m_Quan->SetFillAmount(1);
        return;
    }
    const float progress = entry.Progress();
    if (m_Quan) m_Quan->SetFillAmount(progress);
    SetText(m_JinduValue, fmt::format("{:.0f}%", progress * 100));
}

void PictorialBookLantuContent::Describe(Type<PictorialBookLantuContent>& type) {
    type.Field("m_Attack", &PictorialBookLantuContent::m_Attack)
        .Field("m_HP", &PictorialBookLantuContent::m_HP)
        .Field("m_HuDun", &PictorialBookLantuContent::m_HuDun)
        .Field("m_HuJia", &PictorialBookLantuContent::m_HuJia)
        .Field("m_MingZhong", &PictorialBookLantuContent::m_MingZhong)
        .Field("m_HuiBi", &PictorialBookLantuContent::m_HuiBi)
        .Field("m_SOL", &PictorialBookLantuContent::m_SOL)
        .Field("m_FTL", &PictorialBookLantuContent::m_FTL)
        .Field("m_ZhuangJia", &PictorialBookLantuContent::m_ZhuangJia)
        .Field("m_GotoDescrib", &PictorialBookLantuContent::m_GotoDescrib)
        .Field("m_GotoBtn", &PictorialBookLantuContent::m_GotoBtn)
        .Field("m_DetailsBtn", &PictorialBookLantuContent::m_DetailsBtn)
        .Field("m_DetailsPanel", &PictorialBookLantuContent::m_DetailsPanel)
        .Field("m_PropDescrib", &PictorialBookLantuContent::m_PropDescrib)
        .Handler("DetailsBtnClickEvent", &PictorialBookLantuContent::DetailsBtnClickEvent);
}

int PictorialBookLantuContent::Kind() const { return PictorialBookProxy::CONST_SHIP; }

void PictorialBookLantuContent::OnStart() {
    PictorialBookContent::OnStart();
    // Applies the toggle's starting state by hand, so panel and button agree before the first
    // click. An empty page is skipped, as it has no details to open.
    if (!PictorialBookVOList.Empty()) DetailsBtnClickEvent(m_DetailsBtn->IsOn());
}

void PictorialBookLantuContent::DetailsBtnClickEvent(bool isOn) {
    Show(m_DetailsPanel, isOn);
    // The button's own background shows only while the panel is closed.
    if (const auto background = m_DetailsBtn->GetNode()->GetComponent<Image>()) background->SetEnabled(!isOn);
}

void PictorialBookLantuContent::ShowDetails(const PictorialBookVO& entry) {
    SetText(m_Name, LMForConf::GetText(entry.Name));
    Ptr<ShipDesignVO> design;
    // The figures come from one of two places: the design that the entry's piece unlocks, or, for
    // an entry without a piece, the design of the starting ship named by PropId.
    if (entry.IsNeedPiece()) {
        if (const Ptr<PieceVO> piece = PieceProxy::GetInstance()->FindDataVO(entry.PieceId)) design = piece->sdVO;
    } else if (const auto ship = ShipDesignProxy::GetInstance()->GetDesignInitialShipVOByID(entry.PropId)) {
        design = ship->shipDesignVO();
    }
    if (design) {
        SetText(m_Attack, Number(design->DamageBasc()));
        SetText(m_HP, Number(design->HPBase()));
        SetText(m_HuDun, Number(design->ShieldPointBase()));
        SetText(m_HuJia, Number(design->ArmorClassBase()));
        SetText(m_MingZhong, Number(design->AttackRateBase()));
        SetText(m_HuiBi, Number(design->EvadeBase()));
        SetText(m_SOL, Number(design->SOLSpeed()));
        SetText(m_FTL, Number(design->FTLSpeed()));
        // A design without an armour type shows an empty text here.
        SetText(m_ZhuangJia, design->shipArmorTypeVO ? design->shipArmorTypeVO->NameStr : "");
    }
    SetText(m_GotoDescrib, LMForConf::GetText(entry.GotoDescrib));
    Show(m_GotoBtn, entry.GotoType != 0);
    m_DetailsBtn->GetNode()->SetActive(true);
    m_Icon->GetNode()->SetActive(true);
    m_Icon->SetPicture(TResources::LoadSprite(entry.IconStr(), "png"));
    Show(m_Quan ? m_Quan->GetNode() : Ref<Node>(), true);
    // Clears the text of the entry shown before, ahead of the branches below that write the new
    // one.
    SetText(m_JinduValue, "");
    if (entry.IsNeedPiece()) {
        ShowPieceProgress(entry);
    } else {
        // Without a piece there is no partial progress: the ring is full for a special status or a
        // usable design, and empty otherwise. A special status also brings its own text, which
        // takes precedence over the two standard ones.
        const bool full = entry.ShowSpecialStatus() || HasUsableDesign(entry);
        if (m_Quan) m_Quan->SetFillAmount(full ? 1.0f : 0.0f);
        if (entry.ShowSpecialStatus()) {
            SetText(m_JinduValue, entry.StatusStr());
        } else if (m_JinduValue) {
            m_JinduValue->SetLangID(full ? "com@Pokedex_08" : "com@Pokedex_07");
        }
    }
    SetText(m_PropDescrib, LMForConf::GetText(entry.PropDescrib));
}

void PictorialBookEquipContent::Describe(Type<PictorialBookEquipContent>& type) {
    type.Field("m_GotoDescrib", &PictorialBookEquipContent::m_GotoDescrib)
        .Field("m_PropDescrib", &PictorialBookEquipContent::m_PropDescrib)
        .Field("m_GotoBtn", &PictorialBookEquipContent::m_GotoBtn)
        .Field("UniqueObj", &PictorialBookEquipContent::UniqueObj)
        .Field("SkillTitleObj", &PictorialBookEquipContent::SkillTitleObj)
        .Field("SkillSVList", &PictorialBookEquipContent::SkillSVList)
        .Handler("ClickDetailsEvent", &PictorialBookEquipContent::ClickDetailsEvent);
}

// Draws a weapon or power-part entry; both pages share this and differ only in their kind and in
// OpenClassDetails. Progress is always shown by piece here, unlike on the blueprint page.
void PictorialBookEquipContent::ShowDetails(const PictorialBookVO& entry) {
    SetText(m_Name, LMForConf::GetText(entry.Name));
    SetText(m_GotoDescrib, LMForConf::GetText(entry.GotoDescrib));
    SetText(m_PropDescrib, LMForConf::GetText(entry.PropDescrib));
    m_Icon->GetNode()->SetActive(true);
    m_Icon->SetPicture(TResources::LoadSprite(entry.IconStr(), "png"));
    Show(m_GotoBtn, entry.GotoType != 0);
    ShowPieceProgress(entry);
    Show(UniqueObj, entry.IsUnique);
    const bool skills = entry.hasSkill();
    Show(SkillTitleObj, skills);
    SkillSVList->GetNode()->SetActive(skills);
    // The list gets new data only when the entry has skills; otherwise its node was switched off
    // above, which hides rows left from an earlier entry.
    if (skills) SkillSVList->SetDataProvider(entry.sdskillVOList());
}

// Does nothing until a row has been chosen. The entry's PropId goes to the subclass as the class
// id.
void PictorialBookEquipContent::ClickDetailsEvent() {
    if (!ChooseItem) return;
    if (const Ptr<PictorialBookVO> entry = ChooseItem->Entry()) OpenClassDetails(entry->PropId);
}

int pictorialBookWeaponContent::Kind() const { return PictorialBookProxy::CONST_WEAPON; }

// Looks up the weapons of the class, packs them into groups and opens the detail window on the
// first group. A class that yields no group opens nothing.
void pictorialBookWeaponContent::OpenClassDetails(int classID) {
    const auto groups = ShipDesignProxy::packagingDesignWeaponGroupVOList(
        ShipDesignProxy::GetInstance()->GetDesignWeaponVOListByClassID(classID));
    if (groups.Empty()) return;
    ShipDesignWeaponAlert::create()->initView(groups.First(), 0, {});
}

int PictorialBookPartsContent::Kind() const { return PictorialBookProxy::CONST_PARTS; }

// Works as the weapon page does, but with the lookup and grouping for power parts; both kinds end
// in the same detail window.
void PictorialBookPartsContent::OpenClassDetails(int classID) {
    const auto groups = ShipDesignProxy::packagingDesignPowerPartGroupVOList(
        ShipDesignProxy::GetInstance()->GetDesignPowerPartVOListByClassID(classID));
    if (groups.Empty()) return;
    ShipDesignWeaponAlert::create()->initView(groups.First(), 0, {});
}

void PictorialBookTechContent::Describe(Type<PictorialBookTechContent>& type) {
    type.Field("m_Desc", &PictorialBookTechContent::m_Desc).Field("m_Value", &PictorialBookTechContent::m_Value);
}

int PictorialBookTechContent::Kind() const { return PictorialBookProxy::CONST_TECH; }

void PictorialBookTechContent::ShowDetails(const PictorialBookVO& entry) {
    SetText(m_Name, LMForConf::GetText(entry.Name));
    SetText(m_Desc, LMForConf::GetText(entry.PropDescrib));
    m_Icon->GetNode()->SetActive(true);
    m_Icon->SetPicture(TResources::LoadSprite(entry.IconStr(), "png"));
    // A technology is either open or locked, so no ring or percentage is drawn.
    m_Value->SetLangID(ResearchOpen(entry) ? "com@UnLockd" : "com@Locked");
}

void PictorialBookView::Describe(Type<PictorialBookView>& type) {
    type.Field("m_PictorialBookLantuContent", &PictorialBookView::m_PictorialBookLantuContent)
        .Field("m_pictorialBookWeaponContent", &PictorialBookView::m_pictorialBookWeaponContent)
        .Field("m_PictorialBookPartsContent", &PictorialBookView::m_PictorialBookPartsContent)
        .Field("m_PictorialBookTechContent", &PictorialBookView::m_PictorialBookTechContent)
        .Field("m_SimpleTab", &PictorialBookView::m_SimpleTab)
        .Field("m_ViewTopUI", &PictorialBookView::m_ViewTopUI)
        .Handler("ClickGotoBtnEvent", &PictorialBookView::ClickGotoBtnEvent)
        .Handler("Close", &PictorialBookView::DestroyCanvas);
}

Ref<PictorialBookView> PictorialBookView::Creat() {
    s_View = Instantiate<PictorialBookView>(kTemplate);
    return s_View;
}

void PictorialBookView::OnCreate() {
    BaseCanvas::OnCreate();
    // Set here as well as in Creat, so that a book made without Creat can also be found by its
    // rows through View.
    s_View = Ref<PictorialBookView>(this);
    if (const Ref<Node> title = m_ViewTopUI->Find("Panel/NamePanel/Name/Text"))
        title->GetComponent<TText>()->SetLangID("com@Pokedex_06");
}

// Turns an entry kind into its tab index, or -1 for an unknown kind. A new kind needs a case here
// and in PageOfKind, and a place in the list that ShownEntry walks.
int PictorialBookView::TabOfKind(int kind) {
    switch (kind) {
    case PictorialBookProxy::CONST_SHIP: return kLantuTab;
    case PictorialBookProxy::CONST_WEAPON: return kWeaponTab;
    case PictorialBookProxy::CONST_PARTS: return kPartsTab;
    case PictorialBookProxy::CONST_TECH: return kTechTab;
    default: return -1;
    }
}

Ref<PictorialBookContent> PictorialBookView::PageOfKind(int kind) const {
    switch (kind) {
    case PictorialBookProxy::CONST_SHIP: return m_PictorialBookLantuContent;
    case PictorialBookProxy::CONST_WEAPON: return m_pictorialBookWeaponContent;
    case PictorialBookProxy::CONST_PARTS: return m_PictorialBookPartsContent;
    case PictorialBookProxy::CONST_TECH: return m_PictorialBookTechContent;
    default: return {};
    }
}

// The type matters only when the lookup gives no entry; otherwise the entry's own kind replaces
// it.
void PictorialBookView::Init(int piecesId, int type) {
    Init(PictorialBookProxy::GetInstance()->GetPictorialBookVOByPiecesId(piecesId), type);
}

// With a null entry the book opens on the tab of the given type, and that page picks the first of
// its list. A type without a page leaves the book as it is.
void PictorialBookView::Init(const Ptr<PictorialBookVO>& bookVo, int type) {
    if (bookVo) type = bookVo->Type;
    const Ref<PictorialBookContent> page = PageOfKind(type);
    if (!page) return;
    // Stored before the tab is selected, because the page reads firstVo in OnStart and would
    // otherwise settle on the first of its list.
    page->firstVo = bookVo;
    m_SimpleTab->SetSelectedIndex(TabOfKind(type));
}

// Compares by ID, on the page of the entry's own kind. Until a row has been chosen, firstVo stands
// in: opened on entry 7, the row of 7 answers true; once 9 is tapped, chosenVo is 9 and 7 answers
// false.
bool PictorialBookView::IsChoose(const PictorialBookVO& vo) const {
    const Ref<PictorialBookContent> page = PageOfKind(vo.Type);
    if (!page) return false;
    const Ptr<PictorialBookVO>& chosen = page->chosenVo ? page->chosenVo : page->firstVo;
    return chosen && chosen->ID == vo.ID;
}

// Finds the page whose tab is selected and returns its choice. The result is null until a row has
// been chosen there, since firstVo is not used as a fallback, and null for a tab that matches no
// kind.
Ptr<PictorialBookVO> PictorialBookView::ShownEntry() const {
    for (const int kind : {PictorialBookProxy::CONST_SHIP, PictorialBookProxy::CONST_WEAPON,
                           PictorialBookProxy::CONST_PARTS, PictorialBookProxy::CONST_TECH}) {
        const Ref<PictorialBookContent> page = PageOfKind(kind);
        if (page && TabOfKind(kind) == GetCurrentPictorialBook()) return page->chosenVo;
    }
    return nullptr;
}

// Called both by a tap and by a row that finds itself chosen when it gets data. The page is picked
// by the entry's kind rather than by the open tab, so each page keeps its own choice, while
// choosePictorialBookVO holds the latest across all pages.
void PictorialBookView::ChooseItem(const Ref<PictorialBookItem>& item) {
    const Ptr<PictorialBookVO> entry = item ? item->Entry() : nullptr;
    if (!entry) return;
    choosePictorialBookVO = entry;
    if (const Ref<PictorialBookContent> page = PageOfKind(entry->Type)) page->SetPictorialBookItem(item);
}

int PictorialBookView::GetCurrentPictorialBook() const { return m_SimpleTab->SelectedIndex(); }

void PictorialBookView::ClickGotoBtnEvent() {
    // The entry of the page on show, not the one chosen last on any page.
    const Ptr<PictorialBookVO> shown = ShownEntry();
    // Only a GotoType of 1 is acted on here, and it leads to PvP.
    if (!shown || shown->GotoType != 1) return;
    const auto pvp = PvPService::GetInstance();
    if (!pvp->isPvPOpen()) {
        // The hint leaves the book open, as nothing has been switched or destroyed yet.
        GameHint::Show(LM::GetText("com@PvpNoOpen"));
        return;
    }
    if (Scene::ActiveName() != LevelNameEnum::StarCloudScene) {
        // The flag is raised before loading starts, so it is already set when the star cloud scene
        // comes up.
        pvp->isPvpDetailGoTo = true;
        ThroughLoading::LoadScene(LevelNameEnum::StarCloudScene);
    } else if (const auto view = SwitchFromPvPAndNormal::instance; view && view->isNormal()) {
        view->switchView();
    }
    // The view under the book goes as well, or it would still cover the place the player is taken
    // to.
    if (const Ref<Node>& covered = preView()) covered->Destroy();
    Destroy();
}

void PictorialBookItem::Describe(Type<PictorialBookItem>& type) {
    type.Field("m_Icon", &PictorialBookItem::m_Icon)
        .Field("m_Name", &PictorialBookItem::m_Name)
        .Field("m_Num", &PictorialBookItem::m_Num)
        .Field("m_ChooseBg", &PictorialBookItem::m_ChooseBg)
        .Field("m_SuitIcon", &PictorialBookItem::m_SuitIcon);
}

Ptr<PictorialBookVO> PictorialBookItem::Entry() const { return m_pData.As<PictorialBookVO>(); }

void PictorialBookItem::ShowHighlight(bool bShow) { Show(m_ChooseBg, bShow); }

// Draws the row, then settles whether it is the chosen one. Every text, colour and mark is set in
// both directions, because the same row can be given another entry later.
void PictorialBookItem::OnSetData() {
    ARender::OnSetData();
    const Ptr<PictorialBookVO> entry = Entry();
    if (!entry) return;
    m_Icon->SetPicture(TResources::LoadSprite(entry->IconStr(), "png"));
    const Ptr<SuitVO> suit = entry->SuitID > 0 ? SuitProxy::GetInstance()->FindDataVO(entry->SuitID) : nullptr;
    if (suit) m_SuitIcon->SetPicture(TResources::LoadSprite(suit->IconStr(), "png"));
    // Hidden when the entry has no set or the set is not found, so a mark from earlier data does
    // not linger.
    m_SuitIcon->GetNode()->SetActive(bool(suit));
    SetText(m_Name, LMForConf::GetText(entry->Name));
    bool done = false;
    std::string status;
    // Holding 3 of 10 pieces gives "3/10" and not done; 10 of 10 gives "10/10" and done, in green,
    // even though the piece is not unlocked yet.
    const auto counts = [&] {
        const int held = entry->GetHaveNum();
        const int needed = entry->GetPieceMaxNum();
        done = held >= needed;
        status = fmt::format("{}/{}", held, needed);
    };
    if (entry->Type == PictorialBookProxy::CONST_TECH) {
        done = ResearchOpen(*entry);
        status = LM::GetText(done ? "com@UnLockd" : "com@Locked");
    } else if (entry->Type == PictorialBookProxy::CONST_SHIP && !entry->IsNeedPiece()) {
        done = entry->ShowSpecialStatus() || HasUsableDesign(*entry);
        status =
            entry->ShowSpecialStatus() ? entry->StatusStr() : LM::GetText(done ? "com@Pokedex_08" : "com@Pokedex_07");
    } else if (Unlocked(*entry)) {
        done = true;
        status = LM::GetText("com@AlreadyOwn");
    } else {
        counts();
    }
    m_Num->SetText(status);
    m_Num->SetFontColor(done ? FontColor::GREEN : FontColor::LIGHTYELLOW);
    m_Name->SetFontColor(done ? FontColor::WHITE : FontColor::GRAY);
    const Ref<PictorialBookView>& book = PictorialBookView::View();
    const bool chosen = book && book->IsChoose(*entry);
    ShowHighlight(chosen);
    // Hands the row to the book again, so that the page's ChooseItem points at the row now holding
    // the chosen entry. This also sets chosenVo when the opening entry's row is first drawn.
    if (chosen) book->ChooseItem(Ref<PictorialBookItem>(this));
}

void PictorialBookItem::OnClickRender(const Vec3&) {
    if (const Ref<PictorialBookView>& book = PictorialBookView::View()) book->ChooseItem(Ref<PictorialBookItem>(this));
}

void PokedexViewWeaponRender::Describe(Type<PokedexViewWeaponRender>& type) {
    type.Field("Icon", &PokedexViewWeaponRender::Icon)
        .Field("TitleText", &PokedexViewWeaponRender::TitleText)
        .Field("DescText", &PokedexViewWeaponRender::DescText)
        .Field("SourceText", &PokedexViewWeaponRender::SourceText);
}

// Draws a weapon's skill in one of two looks. Outside the ship editor it is plain white; inside,
// its colours tell whether enough parts of the set are fitted.
void PokedexViewWeaponRender::OnSetData() {
    ARender::OnSetData();
    const Ptr<ShipDesignSkillVO> skill = m_pData.As<ShipDesignSkillVO>();
    if (!skill) return;
    DrawSkill(*skill, Icon, TitleText, DescText);
    SetText(SourceText, skill->SourceStr);
    const Ref<ShipDesignSubStepView> editor = Scene::FindComponent<ShipDesignSubStepView>();
    if (!editor) {
        for (const Ref<TText>& text : {TitleText, DescText}) {
            if (text) text->SetFontColor(FontColor::WHITE);
        }
        return;
    }
    HideBackground(GetNode());
    // With 2 active parts and 4 needed the skill is short, so it turns grey and its source is
    // shown; with 4 of 4 it lights up in yellow and the source is hidden.
    const bool short_ = editor->ActiveSuitNumByID(skill->SuitID) < skill->NeedNum;
    Icon->SetGrey(short_);
    for (const Ref<TText>& text : {TitleText, DescText}) {
        if (text) text->SetFontColor(short_ ? FontColor::GRAY : FontColor::LIGHTYELLOW);
    }
    SourceText->GetNode()->SetActive(short_);
}

void PokedexViewPartsRender::Describe(Type<PokedexViewPartsRender>& type) {
    type.Field("Icon", &PokedexViewPartsRender::Icon)
        .Field("TitleText", &PokedexViewPartsRender::TitleText)
        .Field("DescText", &PokedexViewPartsRender::DescText)
        .Field("SuitNameText", &PokedexViewPartsRender::SuitNameText);
}

// Follows the weapon row's two looks, but adds the set's name and required number, which take the
// same colour as the other texts.
void PokedexViewPartsRender::OnSetData() {
    ARender::OnSetData();
    const Ptr<ShipDesignSkillVO> skill = m_pData.As<ShipDesignSkillVO>();
    if (!skill) return;
    DrawSkill(*skill, Icon, TitleText, DescText);
    const Ptr<SuitVO> suit = skill->SuitID > 0 ? SuitProxy::GetInstance()->FindDataVO(skill->SuitID) : nullptr;
    // A skill without a known set still shows its required number, with an empty set name.
    SetText(SuitNameText, LM::GetText("com@KingdomLabel", suit ? suit->NameStr : "", skill->NeedNum));
    const Ref<ShipDesignSubStepView> editor = Scene::FindComponent<ShipDesignSubStepView>();
    const bool inEditor = bool(editor);
    if (inEditor) HideBackground(GetNode());
    // Outside the editor no parts are counted, so the skill is not short there and its icon stays
    // in colour. The test of inEditor must come first, as editor is null in that case.
    const bool short_ = inEditor && editor->ActiveSuitNumByID(skill->SuitID) < skill->NeedNum;
    Icon->SetGrey(short_);
    const FontColor colour = !inEditor ? FontColor::WHITE : short_ ? FontColor::GRAY : FontColor::LIGHTYELLOW;
    for (const Ref<TText>& text : {TitleText, DescText, SuitNameText}) {
        if (text) text->SetFontColor(colour);
    }
}

} // namespace zen
