#pragma once

#include "engine/scene/Component.h"

namespace zen {

class MailVO;

/// What the delete button of every content panel does: the panel records the tap at `checkpoint`, asks to delete
/// its mail and closes at once. A reply that covers the mail while the panel still stands closes it too.
void DeleteShownMail(Component& panel, std::string_view checkpoint, const Ptr<MailVO>& pMailVO);

} // namespace zen
