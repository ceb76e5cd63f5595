#include "heroes/views/CardRender.h"
#include "heroes/views/DrawCardView.h"

namespace zen {

void RegisterHeroesComponents() { RegisterComponents<DrawCardView, CardRender, OrangeHeroEffControl>(); }

} // namespace zen
