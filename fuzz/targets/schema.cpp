// Schema text.

#include "fuzz/SchemaTexts.h"
#include "fuzz/Target.h"
#include "platform/sproto/Error.h"

namespace lair::fuzz {

std::vector<std::string> seeds() {
    std::vector<std::string> texts;
    for (const auto& text : schemaTexts()) texts.push_back(text.content);
    return texts;
}

// The handler covers the whole body, the reading as well as the checks. An exception of another
// type leaves the function and counts as a failure.
void feed(std::string_view bytes) try {
    const sproto::Schema schema({{"fuzzed", std::string(bytes)}});
    for (const sproto::Type& type : schema.types()) {
        int lastTag = -1;
        for (const sproto::Field& field : type.fields) {
            // The exchange hands back the previous tag while it stores this one. Starting from -1
            // lets a first tag of 0 pass, while tags 0, 2, 2 fail at the third, where 2 < 2 is
            // false.
            require(std::exchange(lastTag, field.tag) < field.tag, "tags ascend from 0");
            require(!field.isRecord() || schema.find(field.type), "every type that is used is defined");
        }
    }
} catch (const sproto::Error&) {
    // The one way to refuse a text.
}

}  // namespace lair::fuzz
