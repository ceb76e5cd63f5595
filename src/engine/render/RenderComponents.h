#pragma once

namespace zen {

void RegisterRenderComponents();

} // namespace zen
