#pragma once

#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Image;
class Label;
class Picture;
class SimpleVList;
class TEvent;

/// The alliance's fights, newest first. It fetches the log when it opens and again whenever a new entry is announced.
class UnionLogView : public BaseCanvas {
public:
    static void Describe(Type<UnionLogView>& type);
    static constexpr char kTemplate[] = "ui/union/alliancelog/UnionLogView";

    static Ref<UnionLogView> Create();

    void OnCreate() override;
    void OnStart() override;

private:
    void Fetch();
    void OnLog(const List<Ptr<UnionLog>>& entries);
    void OnFail();
    void OnLogNumChange(bool bFetched);

    Ref<SimpleVList> m_SimpleVList;
    Ref<Node> m_LoadPanel;
    Ref<Node> m_Empty;
};

/// One fight: its title from the message table, won or lost, when, and those who took part, shown while selected.
class AllianceLogRender : public ARender {
public:
    static void Describe(Type<AllianceLogRender>& type);
    static constexpr float kFoldTime = 0.2f;
    static constexpr int kBuildingFight = 103;

    void OnSelect() override;
    void OnDisSelect() override;

protected:
    void OnCreate() override;
    void OnSetData() override;

private:
    void Fold(bool open);

    Ref<Image> m_pLogFlagImage;
    Ref<Label> m_pTitleText_1;
    Ref<Label> m_pTitleText_2;
    Ref<Label> m_pTimeText;
    Ref<SimpleVList> m_pSimpleVList;
    Ref<Node> m_pContentPanel;
    bool m_bIsContentPanelShown = false;
    List<Ptr<Picture>> LogFlagSprites;
    List<Color> WinFlagColor;
    Ref<Node> onSelectBG;
    Ref<Node> FoldArrowTransform;
};

/// One who took part in a fight: who, the strength they brought, destroyed and lost.
class AllianceLogSubRender : public ARender {
public:
    static void Describe(Type<AllianceLogSubRender>& type);

    void RefreshView() override;
    void OnBtnClick() {}

private:
    Ref<Label> NameText;
    Ref<Label> FightText;
    Ref<Label> DestroyText;
    Ref<Label> LossText;
};

} // namespace zen
