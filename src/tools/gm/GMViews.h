#pragma once

#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class CmdRspGetGmInfo;
class InputField;
class SimpleVList;
class TEvent;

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
    void OnList(const TEvent& event);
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

/// The game-master console: the server's commands and a command line, and tools for moving about the map, clearing
/// empty fleets, the fight animation's bullet budget and radar cover. Closing it after a command reconnects, so that
/// the player's state is read again from the server, unless left Control is held.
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
    void OnDelFleet();
    void onShowBulletNum();
    void onChangeMaxBulletNum();
    void onChangeMaxCDScale();
    void openRadar();

    bool IsGMed = false;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnSuccess();
    void Close();
    std::string TextOf(const Ref<InputField>& field) const;

    Ptr<CmdRspGetGmInfo> m_pInfo;
    Ref<InputField> m_pInputField;
    Ref<SimpleVList> m_pSimpleVList;
    Ref<InputField> m_pGoTo_K_InputField;
    Ref<InputField> m_pGoTo_S_InputField;
    Ref<InputField> m_pGoTo_X_InputField;
    Ref<InputField> m_pGoTo_Y_InputField;
    Ref<InputField> bulletTxt;
    Ref<InputField> scaleTxt;
    bool m_bClosed = false;
};

} // namespace zen
