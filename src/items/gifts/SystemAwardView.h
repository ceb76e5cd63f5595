#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Label;
class SimpleVList;
struct GiftInfo;

/// The gift box: the gifts on the left, the chosen one on the right, and buttons to receive it or all of them. It
/// closes itself when the box is empty.
class SystemAwardView : public Component {
public:
    static void Describe(Type<SystemAwardView>& type);
    static constexpr char kTemplate[] = "ui/systemaward/SystemAwardView";

    static Ref<SystemAwardView> create();

    const Ptr<GiftInfo>& giftInfo() const { return _giftInfo; }
    void SetgiftInfo(const Ptr<GiftInfo>& gift);
    void setRightData();
    void refreshView();
    /// The gift's text with its parameters put in. What is put in is never read for parameters again.
    static std::string DescWithGiftParam(const GiftInfo& gi);

    void OnReceiveBtnClick();
    void OnReceiveAllBtnClick();

    void OnCreate() override;
    void OnStart() override;

private:
    Ref<SimpleVList> SVList;
    Ref<SimpleVList> SVListAwardInfo;
    Ref<Label> TitleText;
    Ref<Label> DescText;
    Ref<Node> m_ReceiveButton;
    Ptr<GiftInfo> _giftInfo;
};

} // namespace zen
