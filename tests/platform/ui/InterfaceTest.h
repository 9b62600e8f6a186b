/*
 * Builds a small but complete interface for each test: files feed the resources, animations and
 * packages, and a driver plays the finger on a stage. A test passes XML to show, which writes it
 * to a temporary folder, builds it and adds it to the scene. Errors caught on the way collect in
 * trapped, and a test that expects one must take it out before it ends.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/anim/Library.h"
#include "platform/render/ResourceLibrary.h"
#include "platform/scene/Stage.h"
#include "platform/storage/BuildDirectory.h"
#include "platform/storage/Files.h"
#include "platform/storage/TemporaryDirectory.h"
#include "platform/ui/Packages.h"
#include "support/Driver.h"

namespace lair::ui {

/// A stage with the real kit and art, on which a test shows components of its own.
class InterfaceTest : public testing::Test {
protected:
    InterfaceTest() {
        files.addSearchPath("res");
        files.addSearchPath(files.writableDirectory());
        errors.setHandler([this](const std::string& text) { trapped.push_back(text); });
    }
    void TearDown() override { EXPECT_THAT(trapped, testing::IsEmpty()); }

    void define(std::string_view component, std::string_view xml) {
        files.write(fmt::format("ui/test/{}.xml", component), xml);
        // Drops what was already loaded, so the next create reads the XML just written.
        packages.unload("test");
    }
    Widget& show(std::string_view xml) {
        define("View", xml);
        return stage.scene().addChild(packages.create("test", "View"));
    }

    // Members are built in this order and destroyed in reverse, and later ones refer to earlier
    // ones. Keep trapped ahead of errors, whose handler writes to it.
    storage::TemporaryDirectory directory;
    storage::Files files{directory.path(), storage::buildDirectory()};
    std::vector<std::string> trapped;
    ErrorTrap errors;
    render::ResourceLibrary resources{files};
    anim::Library animations{files, resources};
    Packages packages{files, resources, animations, errors};
    scene::Stage stage{errors};
    Input input{stage};
    test::Driver player{stage, input};
};

}  // namespace lair::ui

namespace lair {

// GoogleTest finds this by argument-dependent lookup, so it has to be in the namespace of Rect.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("{} {} {} {}", rect.x, rect.y, rect.width, rect.height);
}

}  // namespace lair
