/*
 * Gathers what the leftover panels need into one `Context`, which they hold by reference as `env`.
 * Calls on a service pass through a `Slot` to the implementation put in last, so a service can be
 * exchanged while the panels keep the same reference. The panel singletons are plain pointers that
 * start null, and have to be filled before code such as `b_endPanle` calls through them.
 */
#pragma once

#include <memory>

#include "app/views/App.h"
#include "app/views/leftover/services/Battles.h"
#include "app/views/leftover/services/FeatureStores.h"
#include "app/views/leftover/services/HeroStores.h"
#include "app/views/leftover/services/Presentation.h"
#include "app/views/leftover/services/Requests.h"

namespace lair::leftover {

// Declarations are enough here, because the context holds pointers only. Including the panels'
// headers instead would make a circle, since a header such as `adsMsg.h` reaches this one through
// `Views.h`.
class _verifyIDCard;
class adsMsg;
class b_expAnima;
class b_JLDrop;
class b_mainRW;
class b_selectbag;
class b_SetPanle;
class b_story;
class b_talk;
class ComponentAttHurt;
class ComponentShaoDang;
class equConTrol;
class equQHItem;
class erro_panle;
class GMcPanle2;
class heroDecPanle;
class quedingItem3;
class setHelptem;
class setNameItem;
class skillLevUpPanle;
class tujianHCAnima;
class zhifuItem;

/// A service in its empty form, until another is put in its place.
template <class Interface>
class Slot {
public:
    // A const slot still gives a mutable service, which is why functions that take a `const
    // Context&` can change state through it.
    Interface* operator->() const { return service_.get(); }
    // Expects a service that is not null, as `operator->` hands the pointer on unchecked. Pointers
    // taken from the slot earlier do not keep the replaced service alive.
    void use(std::shared_ptr<Interface> service) { service_ = std::move(service); }

private:
    // Requires an interface that is complete and can be built without arguments, so an `Interface`
    // must not have pure virtual methods.
    std::shared_ptr<Interface> service_ = std::make_shared<Interface>();
};

/// The context of the panels that no screen opens: the services that they rest on, and their own singletons.
struct Context {
    explicit Context(App& context) : app(context) {}

    App& app;

    Slot<HeroStore> g_heroMsg;
    Slot<EquipmentStore> g_equMsg;
    Slot<GoodsStore> g_goodsMsg;
    Slot<SkillBagStore> g_skillBagMsg;
    Slot<CollectionStore> g_tuJianMsg;
    Slot<StarChainStore> g_xinglianMsg;
    Slot<HeroRules> heroRules;
    Slot<RequisitionStore> g_junxuMsg;
    Slot<EventStore> g_HDMsg;
    Slot<QuestStore> g_mainRWMsg;
    Slot<ElfStore> g_jinglingMsg;
    Slot<ElfRules> g_jinglingConTrol;
    Slot<TreasureStore> g_baozangMsg;
    Slot<BlessingStore> g_zhufuMsg;
    Slot<Cards> g_otherConTrol;
    Slot<MapStore> g_mapMsg;
    Slot<BattleUnits> g_baseBatMsg;
    Slot<RunningBattle> g_batIngMsg;
    Slot<BossBattle> g_bossSyBatMsg;
    Slot<BattleController> SV_NewbatConTrol;
    Slot<BattleFactory> g_battleControlFactory;
    Slot<AiSettings> g_batAISetMsg;
    Slot<Requests> requests;
    Slot<Pictures> pictures;
    Slot<Cells> cells;
    Slot<Screens> screens;

    // The context does not own these panels and never deletes them.
    _verifyIDCard* g_verifyIDCard = nullptr;
    adsMsg* g_adsMsg = nullptr;
    equConTrol* g_equConTrol = nullptr;
    heroDecPanle* g_heroDecPanle = nullptr;
    ComponentAttHurt* g_ComponentAttHurt = nullptr;
    skillLevUpPanle* g_skillLevUpPanle = nullptr;
    equQHItem* g_equQHItem = nullptr;
    b_selectbag* g_b_selectbag = nullptr;
    b_talk* g_b_talk = nullptr;
    b_mainRW* g_b_mainRW = nullptr;
    b_story* g_b_story = nullptr;
    b_expAnima* g_b_expAnima = nullptr;
    b_JLDrop* g_b_JLDrop = nullptr;
    b_SetPanle* g_b_SetPanle = nullptr;
    tujianHCAnima* g_tujianHCAnima = nullptr;
    ComponentShaoDang* g_ComponentShaoDang = nullptr;
    GMcPanle2* g_GMcPanle2 = nullptr;
    quedingItem3* g_quedingItem3 = nullptr;
    erro_panle* g_erro_panle = nullptr;
    setHelptem* g_setHelptem = nullptr;
    setNameItem* g_setNameItem = nullptr;
    zhifuItem* g_zhifuItem = nullptr;
};

}  // namespace lair::leftover
