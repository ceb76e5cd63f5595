#pragma once

#include "core/TConfProxy.h"

namespace zen {

/// The wording of a system mail or an alliance log entry. The server sends only its id and parameters.
struct MessageVO : TDataVO {
    /// Picks the layout in the mail views.
    int nType = 0;
    std::string strTitle;
    std::string strSubTitle;
    /// The summary.
    std::string strDesc;
    /// The full text.
    std::string strInfo;
    /// "255|128|0"
    std::string strColor;

    float R() const { return ColorPart(0); }
    float G() const { return ColorPart(1); }
    float B() const { return ColorPart(2); }

    /// Fills "#0#" to "#9#"; those without a parameter stay. A parameter is shown as it is, unless it is a text key
    /// ("com@Day"), a resource ("res@3"), a galaxy ("K:3S:120") or five amounts ("res_0_1000_0_0_25").
    static std::string ReplaceParam(std::string_view strText, const List<std::string>& pParamList);
    /// The name of galaxy s of star cloud k, if that is known; given by the star cloud.
    using GalaxyNameLookup = std::optional<std::string> (*)(int k, int s);
    static void SetGalaxyNameLookup(GalaxyNameLookup lookup);

private:
    float ColorPart(int index) const;
};

class MessageConfProxy : public TConfProxy<MessageConfProxy, MessageVO> {
public:
    MessageConfProxy() : TConfProxy({"conf_message_c", "Conf_Message_Tab", "Conf_Message"}) {}

private:
    Ptr<MessageVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
