#pragma once

#include "app/common/cfgMsg.h"
#include "app/views/App.h"
#include "cfg/zhuangbeiTao_D.h"
#include "cfg/zhuangbei_D.h"

namespace lair::leftover {

/// The row of a piece, whether or not it belongs to a set.
inline const cfg::zhuangbei_D& equipmentRow(const App& app, Int cfgId) {
    if (const auto* setPiece = app.g_cfgMsg->getCfgMsg<cfg::zhuangbeiTao_D>(cfgId)) return *setPiece;
    return app.g_cfgMsg->rowOrBlank<cfg::zhuangbei_D>(cfgId);
}

}  // namespace lair::leftover
