#pragma once

#include "core/TConfProxy.h"

namespace zen {

class ChatVO;

/// The wording of a notice of the chat server: its sender and a text with "#0#" to "#9#".
struct SystemMessageVO : TDataVO {
    std::string Name;
    std::string Message;
};

class SystemMessageConfProxy : public TConfProxy<SystemMessageConfProxy, SystemMessageVO> {
public:
    SystemMessageConfProxy()
        : TConfProxy({"conf_systemreport_c", "Conf_SystemReport_Tab", "Conf_SystemReport", ConfBundle::kPerServer}) {}

    static std::string GetText(const ChatVO& line);
    /// The template filled from the line's parameters, lowest number first. A parameter says what it names by a
    /// marker ("item@12", "date@1700000000", "kingdom@3"); one without a marker is put in as it is. A placeholder
    /// with no parameter stays; what a parameter puts in is never read as a placeholder. A value that cannot be
    /// worked out is logged, and ends the filling there.
    static std::string GetText(const ChatInfo& info, const SystemMessageVO& message);
    /// The text that one parameter stands for.
    static std::string ParameterText(const std::string& parameter);

private:
    Ptr<SystemMessageVO> OnParserNode(const ConfRow& row) override;
};

/// One of the client's own guide lines, which scripted events put into the system channel.
struct TipsMessageVO : TDataVO {
    /// The speaker's portrait: "InstanceTipsHead_<ResID>" of the bundle "instancestory/tipshead".
    int ResID = 0;
    std::string Name;
    std::string Content;
    std::string VoiceName;
    /// Seconds on screen before the next.
    float TotalTime = 0;
    /// The tip that follows, or 0.
    int NextID = 0;

    /// The portrait's template; none, with an error logged, when it is missing.
    Ptr<Template> HeadPerfab() const;
};

class TipsMessageConfProxy : public TConfProxy<TipsMessageConfProxy, TipsMessageVO> {
public:
    TipsMessageConfProxy()
        : TConfProxy({"prompteddialog_c", "PromptedDialog_Tab", "PromptedDialog", ConfBundle::kCommon}) {}

private:
    Ptr<TipsMessageVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
