#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Task.h"

namespace zen {

/// Sends one error line to the error-report address of the platform settings, and forgets it: no retry, no answer.
/// Each report is a scene object of its own that goes once its request is done. Nothing is sent while no address
/// is set.
class ErrReporter : public Component {
public:
    /// The line: the message, then "----place=", the place, "----platform=" and "----lang=".
    static std::string Line(const std::string& message, int place);
    /// The address with the line as one query value; empty while no report address is set.
    static std::string RequestUrl(const std::string& line);
    static Ref<ErrReporter> create(const std::string& message, int place);

    const std::string& errMsg() const { return m_ErrMsg; }

    void OnStart() override;

private:
    Task reportError();

    std::string m_ErrMsg;
};

} // namespace zen
