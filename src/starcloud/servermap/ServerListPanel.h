#pragma once

#include "engine/scene/Task.h"
#include "ui/list/ARender.h"

namespace zen {

class Button;
class Image;
class InputField;
class Label;
class Picture;
class SimpleVList;
class UIEffect;
struct ServerVO;
struct ServerCluster;

/// The open servers of every cluster in one scrolling list beside the server map, with a search by number or name.
/// Picking a row sends the map's camera to that server; a touch on the map picks the row.
class ServerListPanel : public Component {
public:
    static void Describe(Type<ServerListPanel>& type);

    /// Whether the list exists and its rows are those of its latest data.
    bool HasListRefreshDone() const;
    void OnShowPanel(bool isShow);
    /// Lists the open servers again, in table order.
    void RefreshView();
    void OnSerchBtnClick();
    /// Scrolls to the server's row and selects it, or with `isChoice` false clears the selection.
    void ChooseRender(const Ptr<ServerVO>& server, bool isChoice);
    /// The list's select handler.
    void OnRenderSelect(const Ref<Node>& row);

    const List<Ptr<ServerVO>>& EnableServerList() const { return enableServerList; }
    const Ref<Node>& Tips() const { return tips; }

protected:
    void OnCreate() override;

private:
    Task DefaultChooice(int index, bool choose);
    void ScrollTo(const Ref<Node>& row);

    Ref<SimpleVList> serverList;
    Ref<Node> scrollPanel;
    Ref<UIEffect> effect;
    Ref<InputField> searchInput;
    Ref<Node> tips;
    List<Ptr<ServerVO>> pServerList;
    List<Ptr<ServerVO>> enableServerList;
    Ref<Node> LastSelctRender;
    bool isMove = true;
    TaskHandle m_DefaultChoice;
};

/// One server of the server list: its name and number, how crowded it is, whether it is the player's or an enemy's.
class ServerRender : public ARender {
public:
    static void Describe(Type<ServerRender>& type);

    /// Which of the three crowd icons `n` players give, by the thresholds of the server's kind of cluster.
    static int GetServerState(const Ptr<ServerCluster>& cluster, int n);

    void RefreshView() override;
    void OnSelect() override;
    void OnDisSelect() override;
    bool IsSelect() const { return isSelect; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnSetData() override;

private:
    static bool IsCameraSwitching();
    void SetClusterSprites(const Ptr<ServerCluster>& cluster);
    void Slide(float bgX, float iconX);

    Ref<Node> darkBg;
    Ref<Node> movebg;
    Ref<Image> stateIcon;
    Ref<Image> selfStateIcon;
    Ref<Label> nameLb;
    Ref<Label> idLb;
    Ref<Button> button;

    Ptr<Picture> selfIcon;
    Ptr<Picture> enemyIcon;
    List<Ptr<Picture>> stateIconArray;
    Ptr<Picture> highServerNormalIcon;
    Ptr<Picture> highServerDisableIcon;
    bool isSelect = false;
};

} // namespace zen
