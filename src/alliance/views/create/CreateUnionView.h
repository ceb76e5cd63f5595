#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class Label;
class InputField;
class SimpleVList;
class TEvent;
class UnionIcon;

/// The form that founds an alliance: its name and three-letter tag, each confirmed free by the server, its language,
/// its emblem (random at first, or made in the emblem editor) and the price. The price is taken by the server.
class CreateUnionView : public BaseCanvas {
public:
    static void Describe(Type<CreateUnionView>& type);
    static constexpr char kTemplate[] = "ui/union/createandjoin/CreateUnionView";
    static constexpr int kNickLength = 3;
    /// A name must be longer than this.
    static constexpr int kNameShortest = 3;
    /// From this level on, the dearer price.
    static constexpr int kDearFromLevel = 4;

    static Ref<CreateUnionView> create();
    void initView(const Ref<Node>& pPreView);

    const Ptr<UnionIconInfo>& iconID() const { return m_IconID; }
    /// Drawn when it is a whole emblem.
    void SeticonID(const Ptr<UnionIconInfo>& info);
    int langID() const { return m_LangID; }
    void SetlangID(int id);
    static bool IsValidEmblem(const UnionIconInfo& info);
    /// Whether a name or tag may be sent for checking: its length, its characters and no blocked word.
    static bool PassesLocalRules(const std::string& text, bool isNick);

    void checkName();
    void checkNick();
    void createIt();
    void gotoEditIcon();
    void refreshView();
    void refreshViewLang();

    bool nameCanbeUse() const { return m_NameCanbeUse; }
    bool nickCanbeUse() const { return m_NickCanbeUse; }
    int needCash() const { return m_NeedCash; }

    void OnCreate() override;
    void OnStart() override;

private:
    void Check(const Ref<InputField>& field, bool isNick);
    void OnCheckAnswer(const Ptr<CmdRspCheckName>& answer);
    void ShowMarks(const Ref<InputField>& field, bool ok);

    Ref<Label> cashText;
    Ref<InputField> nameInputField;
    Ref<InputField> nickInputField;
    Ref<SimpleVList> ilsvList;
    Ref<Label> langNumText;
    Ref<UnionIcon> m_UnionIcon;
    Ref<Label> m_CreateBtnText;
    Ref<Node> m_CreateButton;
    Ref<Node> m_Hint;
    int m_NeedCash = 0;
    bool m_NameCanbeUse = false;
    bool m_NickCanbeUse = false;
    /// The texts that the server's answers were about.
    std::string m_CheckedName;
    std::string m_CheckedNick;
    Ptr<UnionIconInfo> m_IconID;
    int m_LangID = 0;
};

} // namespace zen
