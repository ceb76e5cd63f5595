/*
 * Registers the captain, piece and collection book components in two batches, each a single
 * RegisterComponents call.
 */
#include "heroes/views/CardRender.h"
#include "heroes/views/DrawCardAddExpView.h"
#include "heroes/views/DrawCardView.h"
#include "heroes/views/HeroDetailAlert.h"
#include "heroes/views/HeroSkillAlert.h"
#include "heroes/views/PictorialBookView.h"
#include "heroes/views/PieceView.h"

namespace zen {

void RegisterHeroesComponents() {
    RegisterComponents<DrawCardView, CardRender, OrangeHeroEffControl, HeroSkillAlert, HeroSkillRender, HeroDetailAlert,
                       HeroDetailAlertRender, DrawCardAddExpView>();
    // The abstract bases PictorialBookContent and PictorialBookEquipContent are listed along with
    // the pages that derive from them, and the two skill row types come last.
    RegisterComponents<PieceView, PieceRender, PieceCombineAlert, PictorialBookView, PictorialBookContent,
                       PictorialBookEquipContent, PictorialBookLantuContent, pictorialBookWeaponContent,
                       PictorialBookPartsContent, PictorialBookTechContent, PictorialBookItem, PokedexViewWeaponRender,
                       PokedexViewPartsRender>();
}

} // namespace zen
