/*
 * Passes the configured store address to the link opener and ignores the result.
 */
#include "platform/links/OpenStoreURLCommand.h"

#include "platform/PlatformConfig.h"
#include "platform/links/LinkOpener.h"

namespace zen {

void OpenStoreURLCommand::Excute(const Value&) { LinkOpener::Open(PlatformConfig::GetInstance()->StoreURL()); }

} // namespace zen
