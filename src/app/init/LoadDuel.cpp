#include "app/control/batPk/batContorlPK.h"
#include "app/control/batPk/batMathPK.h"
#include "app/control/batPk/batPetSkillContorlPK.h"
#include "app/control/batPk/batRoleSkillContorlPK.h"
#include "app/control/batPk/batTbMsgPK.h"
#include "app/init/ApplicationLayer.h"
#include "app/views/duel/batWndContorlPK.h"

namespace lair {

/// The island duel: its rules first, then what draws it.
void ApplicationLayer::loadDuel() {
    g_LoadFile(app.g_batContorlPK);
    g_LoadFile(app.g_batMathPK);
    g_LoadFile(app.g_batTbMsgPK);
    g_LoadFile(app.g_batRoleSkillContorlPK);
    g_LoadFile(app.g_batPetSkillContorlPK);
    g_LoadFile(app.g_batWndContorlPK);
}

}  // namespace lair
