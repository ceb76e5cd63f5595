#pragma once

#include "core/TConfProxy.h"

namespace zen {

/// One entry of the context help: the lines of a view's help text.
struct HelpSystemVO : TDataVO {
    /// Shown by a panel of its own that walks through the screen, rather than as a list of lines.
    bool IsSpecialHelp = false;
    /// The text keys of the lines.
    List<std::string> ContentOriginalList;
    /// The lines, one for each key, in the same order; a key without a text stays as it is.
    List<std::string> ContentList;
};

/// The context help, "help", of the player's server type.
class HelpSystemProxy : public TConfProxy<HelpSystemProxy, HelpSystemVO> {
public:
    HelpSystemProxy() : TConfProxy({"help", "Help_Tab", "Help"}) {}

private:
    Ptr<HelpSystemVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
