#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lair::sproto {

struct Field {
    std::string name;
    int tag = 0;
    std::string type;  ///< "integer", "boolean", "string", "binary" or the name of a record type.
    bool isList = false;
    std::string key;  ///< For a keyed list, the element's field that it is keyed by.
    std::string comment;
    int line = 0;

    bool isRecord() const;
};

struct Type {
    std::string name;
    int id = 0;                 ///< Its place in the joined texts, counted from 1.
    std::vector<Field> fields;  ///< By ascending tag.
    std::string comment;
    std::string source;

    const Field* find(std::string_view fieldName) const;
};

/// The record types that a series of schema texts defines. A type may use one that stands later, even in a later text.
class Schema {
public:
    struct Text {
        std::string name;
        std::string content;
    };

    /// Throws an `Error` that names the text and line of the first fault.
    explicit Schema(const std::vector<Text>& texts);

    const std::vector<Type>& types() const { return types_; }
    const Type* find(std::string_view name) const;

private:
    void checkUses(const Type& owner, const Field& field) const;

    std::vector<Type> types_;
};

}  // namespace lair::sproto
