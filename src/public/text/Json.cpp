/*
 * Parses JSON with nlohmann/json, then copies the tree recursively into a DataTable.
 */
#include "public/text/Json.h"

#include <nlohmann/json.hpp>

namespace lair {
namespace {

using nlohmann::json;

constexpr int kDeepest = 32;

DataTable::Value valueOf(const json& node) {
    if (node.is_string()) return node.get<std::string>();
    if (node.is_number()) return node.get<double>();
    if (!node.is_structured()) return node == true;
    DataTable table;
    double position = 0;
    for (const auto& entry : node.items()) {
        // Array entries count from 1: [7, 8] puts 7 under 1.
        table.set(node.is_object() ? DataTable::Key(entry.key()) : DataTable::Key(++position), valueOf(entry.value()));
    }
    return table;
}

}  // namespace

std::optional<DataTable> readJsonObject(std::string_view text) {
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, json::parse_event_t, json&) {
        tooDeep |= depth > kDeepest;
        // Returning false only drops the value at hand and does not fail the parse, so the flag
        // has to be tested afterwards.
        return !tooDeep;
    };
    const json root = json::parse(text, watchDepth, false);
    if (tooDeep || !root.is_object()) return std::nullopt;
    return std::get<DataTable>(valueOf(root));
}

}  // namespace lair
