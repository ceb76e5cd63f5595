#include "heroes/views/CardRender.h"
#include "heroes/views/DrawCardAddExpView.h"
#include "heroes/views/DrawCardView.h"
#include "heroes/views/HeroDetailAlert.h"
#include "heroes/views/HeroSkillAlert.h"

namespace zen {

void RegisterHeroesComponents() {
    RegisterComponents<DrawCardView, CardRender, OrangeHeroEffControl, HeroSkillAlert, HeroSkillRender, HeroDetailAlert,
                       HeroDetailAlertRender, DrawCardAddExpView>();
}

} // namespace zen
