/*
 * Shows the gift box: the list of gifts, and the title, text and awards of the chosen one. Both
 * service events lead to refreshView, which refills the list or closes the window once the box is
 * empty. The rows hand their gift to SetgiftInfo, and the receive button later acts on that same
 * gift.
 */
#include "items/gifts/SystemAwardView.h"

#include "core/CP.h"
#include "core/LM.h"
#include "core/LMForConf.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "items/gifts/SystemAwardService.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/BaseCanvas.h"

namespace zen {
namespace {

constexpr int kPlaceholders = 10;

/// A piece of the text: as written, which may hold placeholders, or put in, which is left alone.
struct Piece {
    std::string text;
    bool written = true;
};

bool HasPlaceholder(const List<Piece>& pieces, const std::string& placeholder) {
    return pieces.Any([&](const Piece& piece) { return piece.written && Contains(piece.text, placeholder); });
}

// Splits the written pieces around the placeholder. With X as the placeholder and v as the value,
// "a X b" becomes "a ", v and " b", where v is marked as put in. Later rounds skip it, so a value
// that happens to contain a placeholder is not filled again.
List<Piece> PutIn(const List<Piece>& pieces, const std::string& placeholder, const std::string& value) {
    List<Piece> out;
    for (const Piece& piece : pieces) {
        if (!piece.written) {
            out.Add(piece);
            continue;
        }
        std::string_view rest = piece.text;
        for (size_t at = rest.find(placeholder); at != rest.npos; at = rest.find(placeholder)) {
            out.Add({std::string(rest.substr(0, at))});
            out.Add({value, false});
            rest.remove_prefix(at + placeholder.size());
        }
        out.Add({std::string(rest)});
    }
    return out;
}

} // namespace

void SystemAwardView::Describe(Type<SystemAwardView>& type) {
    type.Field("SVList", &SystemAwardView::SVList)
        .Field("SVListAwardInfo", &SystemAwardView::SVListAwardInfo)
        .Field("TitleText", &SystemAwardView::TitleText)
        .Field("DescText", &SystemAwardView::DescText)
        .Field("m_ReceiveButton", &SystemAwardView::m_ReceiveButton)
        .Handler("OnReceiveBtnClick", &SystemAwardView::OnReceiveBtnClick)
        .Handler("OnReceiveAllBtnClick", &SystemAwardView::OnReceiveAllBtnClick);
}

Ref<SystemAwardView> SystemAwardView::create() { return Instantiate<SystemAwardView>(kTemplate); }

void SystemAwardView::OnCreate() {
    const auto gifts = SystemAwardService::GetInstance();
    gifts->Listen(SystemAwardService::RSP_GET_NEW_SYSTEM_AWARD, {this, &SystemAwardView::refreshView});
    gifts->Listen(SystemAwardService::RSP_Gift, {this, &SystemAwardView::refreshView});
}

void SystemAwardView::OnStart() { Reschedule(BaseCanvas::SHOW_VIEW_DELAY, &SystemAwardView::refreshView); }

void SystemAwardView::refreshView() {
    const List<Ptr<GiftInfo>>& box = SystemAwardService::Gifts();
    // An empty box closes the window and then announces it, without touching the lists.
    if (box.Empty()) {
        if (const auto view = GetComponent<BaseCanvas>()) view->DestroyCanvas();
        SystemAwardService::GetInstance()->CheckOutSystemAwardShow();
        return;
    }
    if (SVList->hasData()) SVList->SetDataProvider(List<Value>());
    SVList->SetDataProvider(box);
    // Hidden until setRightData has a gift to show.
    m_ReceiveButton->SetActive(false);
}

void SystemAwardView::SetgiftInfo(const Ptr<GiftInfo>& gift) {
    _giftInfo = gift;
    setRightData();
}

void SystemAwardView::setRightData() {
    if (!_giftInfo) return;
    TitleText->SetText(LMForConf::GetText(_giftInfo->title));
    DescText->SetText(DescWithGiftParam(*_giftInfo));
    if (SVListAwardInfo->hasData()) SVListAwardInfo->SetDataProvider(List<Value>());
    SVListAwardInfo->SetDataProvider(_giftInfo->award_list);
    m_ReceiveButton->SetActive(true);
}

// Fills the placeholders in number order, then joins the pieces.
std::string SystemAwardView::DescWithGiftParam(const GiftInfo& gi) {
    const List<std::string> p = gi.gift_param.Map([](const Ptr<GiftParam>& param) { return param->param; });
    List<Piece> pieces = {{LMForConf::GetText(gi.word)}};
    for (int n = 0; n < kPlaceholders; ++n) {
        const std::string placeholder = LM::GetParam(n);
        if (!HasPlaceholder(pieces, placeholder)) continue;
        // Stops at the first placeholder without a parameter, which stays in the text as written.
        // With two parameters and a text using 0 and 2, 0 is filled, 1 is passed over and 2
        // remains.
        if (n >= p.Count()) break;
        // A parameter may itself be a text key, in which case its text is put in.
        const std::string value = Contains(p[n], "com@") ? LM::GetText(p[n]) : p[n];
        pieces = PutIn(pieces, placeholder, value);
    }
    std::string text;
    for (const Piece& piece : pieces) text += piece.text;
    return text;
}

void SystemAwardView::OnReceiveBtnClick() {
    CP::Record("SystemAwardView/Panel/Panel/RightPanel/Button", "", "");
    // The check on inst matters because 0 is kAllGifts: sent from here, it would ask for the whole
    // box instead of one gift.
    if (_giftInfo && _giftInfo->inst > 0) SystemAwardService::GetInstance()->ReqReceiveGift(_giftInfo->inst);
}

void SystemAwardView::OnReceiveAllBtnClick() {
    CP::Record("SystemAwardView/Panel/Button", "", "");
    SystemAwardService::GetInstance()->ReqReceiveGift(SystemAwardService::kAllGifts);
}

} // namespace zen
