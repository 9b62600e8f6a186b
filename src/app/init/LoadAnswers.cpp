/*
 * Makes the objects that take the server's answers, after everything else in the layer, so that
 * they may use the records, rules and dialogs. Being the last singletons made, they are also the
 * first to go, while what they use is still there.
 */
#include "app/init/ApplicationLayer.h"
#include "app/serverContorl/AchievementAnswers.h"
#include "app/serverContorl/BagAnswers.h"
#include "app/serverContorl/BattleAnswers.h"
#include "app/serverContorl/CollectionAnswers.h"
#include "app/serverContorl/EquipmentAnswers.h"
#include "app/serverContorl/GuideAnswers.h"
#include "app/serverContorl/IslandAnswers.h"
#include "app/serverContorl/MailAnswers.h"
#include "app/serverContorl/PetAnswers.h"
#include "app/serverContorl/RankAnswers.h"
#include "app/serverContorl/ResourceAnswers.h"
#include "app/serverContorl/RoleAnswers.h"
#include "app/serverContorl/RoleSkillAnswers.h"
#include "app/serverContorl/ShopAnswers.h"
#include "app/serverContorl/SignInAnswers.h"
#include "app/serverContorl/SpiritAnswers.h"
#include "app/serverContorl/TalentAnswers.h"
#include "app/serverContorl/TaskAnswers.h"
#include "app/serverContorl/TreasureAnswers.h"
#include "app/serverContorl/ValueAnswers.h"
#include "app/serverContorl/svResponseMsgControl.h"

namespace lair {

/// The answer handlers.
void ApplicationLayer::loadAnswers() {
    // Each group registers itself with the connection.
    g_LoadFile(app.g_svResponseMsgControl);
    // The groups have no slot in `app`; the layer just keeps them alive. A new group needs a line
    // here: if nothing makes it, its messages find no handler and WebSocket::dispatch only logs
    // them.
    own<GuideAnswers>();
    own<MailAnswers>();
    own<ValueAnswers>();
    own<ResourceAnswers>();
    own<RoleAnswers>();
    own<BagAnswers>();
    own<EquipmentAnswers>();
    own<PetAnswers>();
    own<TalentAnswers>();
    own<RoleSkillAnswers>();
    own<CollectionAnswers>();
    own<SpiritAnswers>();
    own<BattleAnswers>();
    own<TaskAnswers>();
    own<AchievementAnswers>();
    own<ShopAnswers>();
    own<SignInAnswers>();
    own<TreasureAnswers>();
    own<RankAnswers>();
    own<IslandAnswers>();
}

}  // namespace lair
