#pragma once

#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class Image;
class PieceForShowVO;
class SimpleTab;
class SimpleVList;
class TEvent;
class TText;
class Toggle;

/// The pieces the player holds, a tab for each kind, with the black coins that breaking them has brought. The lists
/// are made once when the view opens; afterwards each row follows its own piece.
class PieceView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/piece/PieceView";
    static constexpr int kKinds = 4;

    static void Describe(Type<PieceView>& type);

    /// Opens on the tab of that kind, 1 to 4.
    static Ref<PieceView> Create(int type);

    void OnTuJianBtnClick();
    void OnExchangeClick();

    void OnCreate() override;
    void OnStart() override;

private:
    void Refresh();
    void RefreshBlackCoin();

    int m_Type = 1;
    Ref<SimpleTab> m_SimpleTab;
    Ref<SimpleVList> Type1SVList;
    Ref<SimpleVList> Type2SVList;
    Ref<SimpleVList> Type3SVList;
    Ref<SimpleVList> Type4SVList;
    Ref<Node> Type1NoContentTextObj;
    Ref<Node> Type2NoContentTextObj;
    Ref<Node> Type3NoContentTextObj;
    Ref<Node> Type4NoContentTextObj;
    Ref<Image> m_BlackCoinIcon;
    Ref<TText> m_BlackCoinText;
};

/// One kind of piece in the inventory: how many are held against the number a combine needs, what it unlocks, and
/// the combine or break button that fits it.
class PieceRender : public ARender {
public:
    static void Describe(Type<PieceRender>& type);

    void OnCombineBtnClick();
    void OnTujianBtnClick();
    void OnBreakBtnClick();

    void OnCreate() override;

protected:
    void OnSetData() override;

private:
    void setBtn();
    void ShowCounts();
    void OnPieceChange(int nPieceID);
    void OnBreakPiece(int nPieceID);

    Ptr<PieceForShowVO> pfsVO;
    Ref<Image> Icon;
    Ref<Image> RareIcon;
    Ref<Node> IconBG;
    Ref<TText> numText;
    Ref<TText> numHaveText;
    Ref<TText> NameText;
    Ref<TText> RareText;
    Ref<TText> TypeText;
    Ref<TText> parmText_1_N;
    Ref<TText> parmText_1_V;
    Ref<TText> parmText_2_N;
    Ref<TText> parmText_2_V;
    Ref<TText> totalText;
    Ref<TText> BtnText;
    Ref<TText> OriginText_1;
    Ref<Button> btn;
    Ref<Button> btnBreak;
    Ref<Image> SuitImage;
};

/// Combines a piece held short of its count with the common pieces of its kind that make up the rest, once the
/// player has ticked that they may be spent.
class PieceCombineAlert : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/piece/PieceCombineAlert";

    static void Describe(Type<PieceCombineAlert>& type);

    static Ref<PieceCombineAlert> Create();
    const Ptr<PieceForShowVO>& data() const { return _data; }
    /// Also finds the common piece of its kind.
    void SetData(const Ptr<PieceForShowVO>& value);
    void initView(const Ptr<PieceForShowVO>& value) { SetData(value); }
    const Ptr<PieceForShowVO>& CommonData() const { return _CommonData; }

    void OnToggleClick(bool on);
    void OnCombineBtnClick();

    void OnCreate() override;

private:
    void Refresh();
    int CommonNeeded() const;

    Ptr<PieceForShowVO> _data;
    Ptr<PieceForShowVO> _CommonData;
    Ref<Image> Icon;
    Ref<TText> IconNum;
    Ref<TText> Desc;
    Ref<Toggle> ConfirmToggle;
    Ref<Button> CombineBtn;
};

} // namespace zen
