// Interface packages, which an update may replace: a component's file, or a package's styles.

#include "app/common/Nodes.h"
#include "fuzz/OddValues.h"
#include "fuzz/Target.h"
#include "platform/core/Errors.h"
#include "platform/render/Offscreen.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Files.h"
#include "platform/ui/List.h"
#include "platform/ui/Packages.h"
#include "platform/ui/Wiring.h"
#include "support/Rig.h"

namespace lair::fuzz {
namespace {

/// A phone's client, which looks for packages among its downloads, on an empty screen.
struct Phone : test::Rig {
    Phone() {
        settings.platform = "android";
        loadLayer();
    }
};

test::Rig& rig() {
    static Phone phone;
    return phone;
}

/// Turns every page, plays every transition and fills every list.
void exercise(ui::Widget& widget) {
    if (widget.isComponent()) {
        for (auto& controller : widget.wiring().controllers) controller->setPage(controller->pageCount() - 1);
        for (auto& transition : widget.wiring().transitions) transition->play();
    }
    if (auto* list = dynamic_cast<ui::List*>(&widget)) return list->setCount(3);
    for (Int position = 0; ui::Widget* child = widget.childAt(position); ++position) exercise(*child);
}

void show(const ui::WidgetRef& view) {
    static render::Offscreen screen(rig().resources(), 0.1f);
    interfaceRoot(rig().process()).removeAllChildren();
    exercise(interfaceRoot(rig().process()).addChild(view));
    rig().step(0.3);
    screen.draw(rig().stage());
}

}  // namespace

std::vector<std::string> seeds() {
    std::vector<std::string> files;
    for (const storage::Path& name : rig().files().walk("ui")) files.push_back(rig().files().read("ui" / name).value());
    return files;
}

void feed(std::string_view bytes) {
    const bool areStyles = bytes.find("<styles") != bytes.npos;
    rig().files().write("ui/fuzzed/styles.xml", areStyles ? bytes : "<styles/>");
    rig().files().write("ui/fuzzed/View.xml", areStyles ? "<component/>" : bytes);
    ui::Packages& packages = rig().process().packages;
    packages.unload("fuzzed");
    require(packages.has("fuzzed", "View"), "a downloaded file is found");
    try {
        show(packages.create("fuzzed", "View"));
    } catch (const Slip&) {
        // The one way to refuse a file.
    }
    // A missing picture is reported without a throw.
    rig().takeErrors();
}

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    constexpr const char* kOddValues[]{"",           "0",    "-1",    "1e-30", "99999",
                                       "2147483647", "3e38", "-3e38", "3e38%", "0 3e38"};
    return giveAnOddValue(data, size, maxSize, seed, kOddValues);
}

}  // namespace lair::fuzz
