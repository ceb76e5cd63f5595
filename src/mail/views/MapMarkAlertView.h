#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class InputField;
class Label;
class MapMarkVO;

/// Saves a map position as a bookmark, or renames a saved one. It also offers to point the player's legion at the
/// position, or to found a legion there.
class MapMarkAlertView : public BaseCanvas {
public:
    static void Describe(Type<MapMarkAlertView>& type);
    static constexpr char kTemplate[] = "ui/mapmark/MapMarkAlertView";
    /// The lowest alliance rank that may found a legion is one above this.
    static constexpr int kLegionFounderRank = 2;

    static Ref<MapMarkAlertView> create();
    /// To save that position; the map object's name makes the first title.
    Ref<MapMarkAlertView> initView(const Ptr<Position>& pos, const std::string& strName);
    /// To rename that bookmark.
    Ref<MapMarkAlertView> initView(const Ptr<MapMarkVO>& vo);

    /// The title that a new bookmark starts with.
    static std::string DefaultTitle(const Position& pos, const std::string& strName);

    void OnSaveBtnClick();
    void OnBuyBtnClick();
    void OnLegionShareBtnClick();
    void OnLegionCreateBtnClick();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Refresh();
    void Close() { DestroyCanvas(); }

    Ptr<Position> Pos;
    Ptr<MapMarkVO> mmVO;
    std::string nameStr;
    bool isChange = false;
    Ref<Label> m_CountText;
    Ref<InputField> m_TitleInput;
    Ref<Button> SaveButton;
    Ref<Button> ShareButton;
    Ref<Button> ComfirEditButton;
    Ref<Button> LegionShareButton;
    Ref<Button> LegionCreatButton;
};

} // namespace zen
