/*
 * Sends an error line as a query value from a temporary scene node. create fills in the line right
 * after adding the component, and OnStart, which has to run later than that, starts the task that
 * sends it.
 */
#include "platform/errors/ErrReporter.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "core/DeviceInfo.h"
#include "engine/assets/HttpRequest.h"
#include "platform/PlatformConfig.h"

namespace zen {

std::string ErrReporter::Line(const std::string& message, int place) {
    return fmt::format("{}----place={}----platform={}----lang={}", message, place, DeviceInfo::PlatformName(),
                       DeviceInfo::SystemLanguage());
}

std::string ErrReporter::RequestUrl(const std::string& line) {
    const Ref<PlatformConfig> config = PlatformConfig::GetInstance();
    if (config->ErrorReportURL.empty()) return {};
    // The message is free text: unencoded, an & or # in it would end the query value early.
    return fmt::format("{}?{}={}", config->ErrorReportURL, config->ErrorReportParameter, PercentEncode(line));
}

Ref<ErrReporter> ErrReporter::create(const std::string& message, int place) {
    // Callers get null here, and no node is made.
    if (PlatformConfig::GetInstance()->ErrorReportURL.empty()) return nullptr;
    const Ref<ErrReporter> reporter = Node::Create("ErrReporter")->AddComponent<ErrReporter>();
    reporter->m_ErrMsg = Line(message, place);
    return reporter;
}

void ErrReporter::OnStart() { StartTask(reportError()); }

Task ErrReporter::reportError() {
    std::unique_ptr<HttpRequest> request;
    // An exception that escaped would skip the Destroy at the end and leave the node behind. The
    // handler only logs, as C++ allows no co_await inside it; the null request carries the failure
    // on.
    try {
        request = std::make_unique<HttpRequest>(RequestUrl(m_ErrMsg));
    } catch (const std::exception& error) {
        Log::Warning("ErrReporter - {}", error.what());
    }
    if (request) {
        while (!request->IsDone()) co_await Wait::NextFrame();
    } else {
        co_await Wait::NextFrame();
    }
    GetNode()->Destroy();
}

} // namespace zen
