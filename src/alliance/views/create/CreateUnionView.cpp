/*
 * Runs the form for founding an alliance: name, short tag, language, emblem and price. A name or
 * tag is first tested locally, then sent to the server, and the answer is kept together with the
 * text it was for. Creation goes ahead only if both fields still hold texts found free and the
 * cash check passes. The form destroys itself on ON_CREATE_UNION.
 */
#include "alliance/views/create/CreateUnionView.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/views/create/UnionIconEditView.h"
#include "alliance/views/emblem/UnionIcon.h"
#include "base/Strings.h"
#include "core/CheckStringValidUtil.h"
#include "core/DataProviderUtil.h"
#include "core/LM.h"
#include "core/LanguageFilter.h"
#include "core/LocalizationConfProxy.h"
#include "core/ParamConfProxy.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "items/quickbuy/CashCheck.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "ui/block/ButtonLoading.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/Alert.h"

namespace zen {

void CreateUnionView::Describe(Type<CreateUnionView>& type) {
    type.Field("cashText", &CreateUnionView::cashText)
        .Field("nameInputField", &CreateUnionView::nameInputField)
        .Field("nickInputField", &CreateUnionView::nickInputField)
        .Field("ilsvList", &CreateUnionView::ilsvList)
        .Field("langNumText", &CreateUnionView::langNumText)
        .Field("m_UnionIcon", &CreateUnionView::m_UnionIcon)
        .Field("m_CreateBtnText", &CreateUnionView::m_CreateBtnText)
        .Field("m_CreateButton", &CreateUnionView::m_CreateButton)
        .Field("m_Hint", &CreateUnionView::m_Hint)
        .Handler("checkName", &CreateUnionView::checkName)
        .Handler("checkNick", &CreateUnionView::checkNick)
        .Handler("createIt", &CreateUnionView::createIt)
        .Handler("gotoEditIcon", &CreateUnionView::gotoEditIcon);
}

Ref<CreateUnionView> CreateUnionView::create() { return Instantiate<CreateUnionView>(kTemplate); }

void CreateUnionView::initView(const Ref<Node>& pPreView) {
    if (pPreView) SetPreView(pPreView, true);
}

void CreateUnionView::OnCreate() {
    BaseCanvas::OnCreate();
    const int level = LoginService::GetInstance()->BaseInfo()->level;
    // The price depends on the player's level. A player exactly at kDearFromLevel already pays the
    // level4 cost, and the hint is shown only below that level.
    m_NeedCash = ParamConfProxy::GetInstance()->GetParam<int>(level < kDearFromLevel ? "union_build_cost"
                                                                                     : "union_build_level4_cost");
    m_Hint->SetActive(level < kDearFromLevel);
    const auto service = UnionCreateAndJoinService::GetInstance();
    service->Listen(UnionCreateAndJoinService::ON_CHECK_UNION_NAME_RESPONSE, {this, &CreateUnionView::OnCheckAnswer});
    service->Listen(UnionCreateAndJoinService::ON_CHECK_UNION_NICK_RESPONSE, {this, &CreateUnionView::OnCheckAnswer});
    service->Listen(UnionCreateAndJoinService::ON_CREATE_UNION, {this, [this] { GetNode()->Destroy(); }});
}

void CreateUnionView::OnStart() {
    BaseCanvas::OnStart();
    if (const Ref<Node> title = GetNode()->Find("ViewTopUI/Panel/NamePanel/Name/Text"))
        title->GetComponent<Label>()->SetText(LM::GetText("com@createUnion"));
    SeticonID(New<UnionIconInfo>());
    // The random emblem is copied into the object m_IconID already points to, so that object stays
    // the form's emblem. refreshView must come afterwards, since it draws m_IconID.
    const Ptr<UnionIconInfo> drawn = UnionIconVO::RandomInfo();
    *m_IconID = *drawn;
    refreshView();
}

// The emblem is stored even if it is incomplete; only the drawing is skipped, so the icon keeps
// its last picture.
void CreateUnionView::SeticonID(const Ptr<UnionIconInfo>& info) {
    m_IconID = info;
    if (info && IsValidEmblem(*info)) m_UnionIcon->SetUnionIconInfo(info);
}

void CreateUnionView::SetlangID(int id) {
    m_LangID = id;
    refreshViewLang();
}

// Colours may be 0, but icon_1 starts at 1 and icon_2 must lie strictly above kSecondaryBase.
bool CreateUnionView::IsValidEmblem(const UnionIconInfo& info) {
    return info.color_1 >= 0 && info.color_2 >= 0 && info.color_3 >= 0 && info.icon_1 > 0 &&
           info.icon_2 > UnionIconVO::kSecondaryBase;
}

void CreateUnionView::refreshView() {
    cashText->SetText(LM::GetText("com@createUnionNeedCash", m_NeedCash));
    m_CreateBtnText->SetText(LM::GetFormat(Value(static_cast<int64_t>(m_NeedCash))));
    List<Ptr<LocalizationVO>> languages = LocalizationConfProxy::GetInstance()->GetLocalizationVOList();
    // The list is headed by an extra row with id 0, which CreateULangRender labels with its own
    // text because the row has no description.
    const auto none = New<LocalizationVO>();
    none->ID = 0;
    languages.Insert(0, none);
    ilsvList->SetDataProvider(DataProviderUtil::GetDataProvier(languages));
    m_UnionIcon->SetUnionIconInfo(m_IconID);
    refreshViewLang();
}

void CreateUnionView::refreshViewLang() {
    // Ids count from 0 and the display from 1, so id 4 is shown as 5.
    langNumText->SetText(fmt::format("{} / {}", m_LangID + 1, LM::LANG_ARR.size()));
    for (const Ref<ARender>& row : ilsvList->Rows()) row->SetInvalidate(true);
}

// Length is counted in UTF-16 units, so a character outside the basic plane, such as many emoji,
// counts as two. A tag must have exactly kNickLength units, and a name must be longer than
// kNameShortest, as equal length fails. The keyword test comes last, so only texts that pass the
// other rules are reported as blocked.
bool CreateUnionView::PassesLocalRules(const std::string& text, bool isNick) {
    const int length = Utf16Length(text);
    if (isNick ? length != kNickLength : length <= kNameShortest) return false;
    if (!CheckStringValidUtil::IsAccountValid(text)) return false;
    if (LanguageFilter::HasKeyWordText(text)) {
        SendAnalyticsEvent("name_blocked", text);
        return false;
    }
    return true;
}

// Clears the flag first, so createIt refuses until the server has answered for the new text. A
// text that fails the local rules gets its mark at once and is not sent.
void CreateUnionView::Check(const Ref<InputField>& field, bool isNick) {
    const std::string text = field->Text();
    // Whatever was found free before is for another text.
    (isNick ? m_NickCanbeUse : m_NameCanbeUse) = false;
    if (PassesLocalRules(text, isNick)) {
        UnionCreateAndJoinService::GetInstance()->reqCheckWordEnable(
            text, isNick ? UnionCreateAndJoinService::UnionNick : UnionCreateAndJoinService::UnionName);
        return;
    }
    ShowMarks(field, false);
    (isNick ? m_NickCanbeUse : m_NameCanbeUse) = false;
}

void CreateUnionView::checkName() { Check(nameInputField, false); }

void CreateUnionView::checkNick() { Check(nickInputField, true); }

void CreateUnionView::ShowMarks(const Ref<InputField>& field, bool ok) {
    if (const Ref<Node> yes = field->GetNode()->Find("Image_Yes")) yes->SetActive(ok);
    if (const Ref<Node> no = field->GetNode()->Find("Image_No")) no->SetActive(!ok);
}

// Only a flag of 1 means the text is free. If "Wolf" is sent and the field is then changed to
// "Wolves", the answer for "Wolf" matches neither branch and changes nothing.
void CreateUnionView::OnCheckAnswer(const Ptr<CmdRspCheckName>& answer) {
    if (!answer) return;
    const bool ok = answer->flag == 1;
    // An answer for a text that is no longer in the field is not this one's.
    if (answer->type == UnionCreateAndJoinService::UnionName && answer->name == nameInputField->Text()) {
        m_NameCanbeUse = ok;
        // The text is stored beside the flag because the flag alone does not show a later edit;
        // createIt compares the two.
        m_CheckedName = answer->name;
        ShowMarks(nameInputField, ok);
    } else if (answer->type == UnionCreateAndJoinService::UnionNick && answer->name == nickInputField->Text()) {
        m_NickCanbeUse = ok;
        m_CheckedNick = answer->name;
        ShowMarks(nickInputField, ok);
    }
}

// Tests run in order, name, tag, then cash, and the first failure stops the request, so the player
// sees one message at a time. The analytics event is sent on each press, even a refused one.
void CreateUnionView::createIt() {
    SendAnalyticsEvent("create_alliance");
    // Free only as it was checked: an edit since then counts as unchecked.
    if (!m_NameCanbeUse || nameInputField->Text() != m_CheckedName) {
        Alert::Show(nullptr, LM::GetText("com@NameNA"));
        return;
    }
    if (!m_NickCanbeUse || nickInputField->Text() != m_CheckedNick) {
        Alert::Show(nullptr, LM::GetText("com@CreateUnionNickNA"));
        return;
    }
    if (!HasCashOrOfferShop(m_NeedCash, GetNode())) return;
    const uint32_t trans = UnionCreateAndJoinService::GetInstance()->ReqCreateUnion(
        nameInputField->Text(), nickInputField->Text(), m_LangID, m_IconID);
    // The transaction number of the request ties the button's loading state to this creation.
    ButtonLoading::Show(trans, m_CreateButton->GetComponent<Button>());
}

// The editor receives the form's own emblem object, not a copy made here.
void CreateUnionView::gotoEditIcon() { UnionIconEditView::create()->initView(m_IconID, GetNode()); }

} // namespace zen
