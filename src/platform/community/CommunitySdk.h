#pragma once

#include "base/List.h"
#include "platform/OutsideService.h"

namespace zen {

class DesktopCommunity;

/// The outside community site's own screens, as far as the game uses them.
class CommunitySdk : public OutsideService<CommunitySdk, DesktopCommunity> {
public:
    virtual void SetWidgetStartPosition(bool isRight, int height) = 0;
    virtual void SetChannelCode(const std::string& code) = 0;
    virtual void SetGameUserId(const std::string& userId) = 0;
    virtual void ShowHome() = 0;
    virtual void ShowArticle(int id) = 0;
    virtual void ShowArticlePost(const std::string& imagePath) = 0;
};

/// The desktop's: the community's pages open in the desktop's browser, from the addresses of the platform settings;
/// without them nothing opens. It notes what was asked.
class DesktopCommunity : public CommunitySdk {
public:
    static DesktopCommunity& Shared();

    List<std::string> Calls;

    void SetWidgetStartPosition(bool isRight, int height) override {}
    void SetChannelCode(const std::string& code) override { m_ChannelCode = code; }
    void SetGameUserId(const std::string& userId) override { Calls.Add("user " + userId); }
    void ShowHome() override;
    void ShowArticle(int id) override;
    void ShowArticlePost(const std::string& imagePath) override { Calls.Add("post"); }
    const std::string& ChannelCode() const { return m_ChannelCode; }

private:
    std::string m_ChannelCode;
};

} // namespace zen
