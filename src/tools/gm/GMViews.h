#pragma once

#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class CmdRspGetGmInfo;
class InputField;
class Label;
class SimpleVList;
class Slider;
struct UnionSimpleInfo;
struct UserSimpleInfo;

/// The button that opens the game-master console. It removes itself at once in a build that forbids the console, and
/// there is only ever one, kept across scenes.
class GMView : public BaseCanvas {
public:
    static void Describe(Type<GMView>& type);

    static const Ref<GMView>& Instance() { return s_Instance; }
    void OnClick();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnList(const Ptr<CmdRspGetGmInfo>& info);
    void OnListFail();
    void StopListening();

    static inline Ref<GMView> s_Instance;
};

/// One command that the server offers; a tap copies it into the console's command line.
class GMRender : public ARender {
public:
    static void Describe(Type<GMRender>& type) {}
    void RefreshView() override;

protected:
    void OnClickRender(const Vec3& position) override;
};

/// A player id in an alliance summary's member list.
class GMMemberRender : public ARender {
public:
    static void Describe(Type<GMMemberRender>& type) {}
    void RefreshView() override;
};

/// The game-master console: the server's commands and a command line, and tools for moving about the map, looking up
/// names, stations, players and alliances, clearing empty fleets, the fight animation's bullet budget, radar cover
/// and the ranking export. Closing it after a command reconnects, so that the player's state is read again from the
/// server, unless left Control is held. A lookup's answer shows only while its field still holds what was asked.
class GMAlertView : public BaseCanvas {
public:
    static void Describe(Type<GMAlertView>& type);
    static constexpr char kTemplate[] = "ui/gm/GMAlertView";

    /// Nothing in a build that forbids the console.
    static Ref<GMAlertView> Create(const Ptr<CmdRspGetGmInfo>& info);

    void OnChooseGM(const std::string& command);
    void ReqGM();
    void OnReLoadBtnClick();
    void OnGoToPosBtnCilck();
    void OnGoToPosBtn2Cilck();
    void OnCheckNameBtnClick();
    void OnPosBtnClick();
    void OnUserSimpleInfo();
    void OnUnionSimpleInfo();
    void OnSearchGalaxyBysysName();
    void OnShowActivityRank();
    void OnDelFleet();
    void onShowBulletNum();
    void onChangeMaxBulletNum();
    void onChangeMaxCDScale();
    void openRadar();
    void openMapEditor();

    bool IsGMed = false;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void FindControls();
    void Listen(bool on);
    void OnSuccess();
    void OnNameChecked(const Ptr<CmdRspCheckName>& answer);
    void OnStationFound(const Ptr<MapCityNode>& station);
    void OnUserSummary(const Ptr<UserSimpleInfo>& summary);
    void OnUnionSummary(const Ptr<UnionSimpleInfo>& summary);
    void OnUnionDetails(const List<Ptr<UnionComplexInfo>>& details);
    void Close();
    std::string TextOf(const Ref<InputField>& field) const;
    /// The id in a lookup's field; none, and nothing logged, for an empty field.
    std::optional<int> IdIn(const Ref<InputField>& field) const;

    Ptr<CmdRspGetGmInfo> m_pInfo;
    Ref<InputField> m_pInputField;
    Ref<SimpleVList> m_pSimpleVList;
    Ref<InputField> m_pGoTo_K_InputField;
    Ref<InputField> m_pGoTo_S_InputField;
    Ref<InputField> m_pGoTo_X_InputField;
    Ref<InputField> m_pGoTo_Y_InputField;
    Ref<InputField> m_pGoTo_2_InputField;
    Ref<InputField> m_pInquiry_N_InputField;
    Ref<Slider> m_pInquiry_N_Slider;
    Ref<InputField> m_pInquiry_ID_InputField;
    Ref<Button> m_pInquiry_Btn;
    Ref<InputField> m_pPosition_ID_InputField;
    Ref<Label> m_pPositionText;
    Ref<InputField> m_pUserSimpleInfo_ID_InputField;
    Ref<Label> m_pUserSimpleInfoText;
    Ref<InputField> m_pUnionSimpleInfo_ID_InputField;
    Ref<Label> m_pUnionSimpleInfoText;
    Ref<SimpleVList> UnionMenberSVList;
    Ref<InputField> m_Rank_ID_InputField;
    Ref<InputField> m_Rank_Count_InputField;
    Ref<InputField> m_Rank_K_InputField;
    Ref<InputField> bulletTxt;
    Ref<InputField> scaleTxt;
    Ref<InputField> GalaxyVOSysName;
    Ref<Label> GalaxyBianhao;
    bool m_bClosed = false;
};

} // namespace zen
