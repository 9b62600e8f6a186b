/*
 * Brings the start of the app to a halt at an update, a missing version list or an outdated app,
 * and shows the share card. The site and the settings are prepared before rig.start(), since the
 * update check reads them on the way up.
 */
#include "app/common/Nodes.h"
#include "app/common/Sharing.h"
#include "gallery/Scene.h"
#include "platform/storage/Files.h"
#include "platform/ui/Packages.h"
#include "support/FakeHttpClient.h"

namespace lair {
namespace {

SCENE(update, downloading) {
    const storage::TemporaryDirectory folder;
    storage::writeFile(folder / "res/news.txt", "新的副本开放了");
    site.updates().publish(105, folder.path());
    // Slows the download enough to catch it under way: the text is 21 bytes in UTF-8, so at 4
    // bytes a poll it needs six polls. Stalling afterwards freezes the progress.
    rig.http().bytesPerPoll = 4;
    rig.start();
    player.wait(2.5);
    rig.http().stalled = true;
}

SCENE(update, noNetwork) {
    site.spoil("versionlist.json", devserver::Site::Fault::Missing);
    rig.start();
    player.wait(0.5);
}

SCENE(update, appTooOld) {
    rig.settings.platform = "android";
    site.updates().appVersion = "1.3.0.0";
    rig.start();
    player.wait(0.5);
}

SCENE(update, shareCard) {
    App& app = rig.loadLayer();
    const ui::WidgetRef window = app.packages.create("A_loading", "TitleArt");
    interfaceRoot(app).addChild(window);
    app.sharing->g_setFxTag({}, window);
    app.sharing->g_getMobID({});
    player.frame();
}

}  // namespace
}  // namespace lair
