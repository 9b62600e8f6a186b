// Area: frame
#include "config/Settings.h"

#include <gmock/gmock.h>

#include "platform/host/Target.h"
#include "platform/storage/Files.h"
#include "platform/storage/TemporaryDirectory.h"

namespace lair {
namespace {

// Loads settings from small JSON files in a temporary folder, or sets single keys, and checks the
// parsed values and that bad input throws BadSetting.
TEST(Settings, LoadFromAFile) {
    const storage::TemporaryDirectory folder;
    storage::writeFile(folder / "s.json", R"({"platform": "android", "channel": "Test", "PackageName.Test": "a.b",
                                              "developerAccountId": 42, "G_QQun": "1:ab,2:cd"})");
    Settings settings;
    settings.load(folder / "s.json");
    EXPECT_EQ(settings.targetPlatform(), kTargetAndroid);
    // The channel picks the package: "Test" leads to the key PackageName.Test.
    EXPECT_EQ(settings.channelPackage(), "a.b");
    // A JSON number is accepted and kept as text.
    EXPECT_EQ(settings.developerAccountId, "42");
    EXPECT_THAT(settings.G_QQun, ::testing::ElementsAre(CommunityGroup{"1", "ab"}, CommunityGroup{"2", "cd"}));

    EXPECT_THROW(settings.load(folder / "missing.json"), BadSetting);
    // An array instead of an object, broken JSON and a null value all end in the same exception as
    // a missing file.
    for (const char* text : {"[]", "{", R"({"shareTitle": null})"}) {
        storage::writeFile(folder / "bad.json", text);
        EXPECT_THROW(settings.load(folder / "bad.json"), BadSetting) << text;
    }
}

TEST(Settings, RefuseUnknownKeysAndBadValues) {
    // A port is required and 70000 exceeds 65535; in "1:a,b" the second group lacks its colon.
    const std::pair<const char*, const char*> cases[] = {
        {"colour", "red"},    {"platform", "toaster"},    {"channel", ""},           {"loginHost", "a:1"},
        {"GtestServer", "a"}, {"GtestServer", "a:70000"}, {"g_Harn_URL", "nowhere"}, {"G_QQun", "1:a,b"}};
    for (const auto& [key, value] : cases) EXPECT_THROW(Settings().set(key, value), BadSetting) << key << "=" << value;
}

}  // namespace
}  // namespace lair
