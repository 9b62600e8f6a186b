#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace lair::net {

/// An address of the form "scheme://host[:port][/path][?query]", taken apart.
struct Url {
    std::string scheme;
    std::string host;
    int port = 80;
    std::string target;  ///< The path and the query as written, starting with "/".

    /// Nothing when the text has another form, or holds a space or a control character.
    static std::optional<Url> parse(std::string_view text);
};

/// Makes any bytes safe as a value in a query.
std::string percentEncode(std::string_view text);
std::string percentDecode(std::string_view text);

/// The decoded path of a request target, without its query.
std::string pathOf(std::string_view target);
/// The decoded values of a request target's query, by name.
std::map<std::string, std::string> queryOf(std::string_view target);

}  // namespace lair::net
