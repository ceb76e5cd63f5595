#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Button;
class Image;
class InputField;
class Label;
class MapMarkVO;
class SimpleVList;
class TEvent;

/// The form of a custom legion in the room, or of the legion being founded: name, notice and target position. The
/// founder edits in place; each finished edit goes to the server at once. Others only read it.
class LegionDetailPanel : public Component {
public:
    static void Describe(Type<LegionDetailPanel>& type);

    /// A galaxy's short name and the place in it: "A12 340_512", or without the blank for a place just chosen.
    static std::string PositionText(const Position& position, bool bBlank);

    /// The legion, or nothing for the founding form.
    void OnInitialized(const Ptr<UnionGroupInfo>& legionInfo);
    const Ptr<Position>& ChosenPosition() const { return legionPos; }

    void OnCreatBtnClick(const Ref<Button>& button);
    void OnAddPosBtnClick();
    void OnRemoveBtnClick();
    void OnPositionBtnClick();
    void OnNameInputEndEdit();
    void OnDesInputEndEdit();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnAddPostion(const Ptr<MapMarkVO>& mark);
    bool IsCreator() const;
    void ShowPosition(bool bBlank);
    void ShowNoPosition();

    Ref<InputField> legionNameLb;
    Ref<InputField> legionNoticeInput;
    Ref<Button> m_TargetBtn;
    Ref<Label> m_TargetText;
    Ref<Button> m_AddBtn;
    Ref<Button> m_RemoveBtn;
    Ref<Button> m_CreatBtn;

    Ptr<UnionGroupInfo> legionInfo;
    Ptr<Position> legionPos;
};

/// The chosen entry of the legion list: a custom legion's founder and notice, or a mission's rewards; and the way in.
class UnionLegionDetailPanel : public Component {
public:
    static void Describe(Type<UnionLegionDetailPanel>& type);

    /// A legion, a mission, or nothing to clear it.
    void InitView(const Value& info);
    void OnEnterBtnClick();

    /// "x333": what one member is expected to bring to a mission of that kind.
    static std::string ContributionText(int nMaxAttribute, int nMaxPlayer);

protected:
    void OnDestroy() override;

private:
    void ShowLegion(const Ptr<UnionGroupInfo>& legion);
    void ShowMission(int nMissionID);
    void OnUserSimpleInfo(const List<Ptr<UserSimpleInfo>>& list, uint32_t uTransDex);
    void StopListening();

    Ref<Node> m_Content;
    Ref<Label> m_TitleText;
    Ref<Node> m_LegionPart;
    Ref<Label> m_CreatorText;
    Ref<Label> m_NoticeText;
    Ref<Node> m_AwardPanel;
    Ref<SimpleVList> m_AwardList;
    Ref<Node> m_ResLine;
    Ref<Label> m_ResText;
    Ref<Node> iconmin;
    Ref<Node> iconcry;
    Ref<Label> m_ContributionText;
    Ref<Node> m_ItemLine;
    Ref<Image> m_ItemIcon;
    Ref<Label> m_ItemCount;
    Ref<Label> m_ItemText;

    Value data;
    uint32_t m_transID = 0;
    bool m_bListening = false;
};

} // namespace zen
