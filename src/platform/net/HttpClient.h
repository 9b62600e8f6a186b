#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Int.h"
#include "platform/core/Lifetime.h"

namespace lair::net {

/// One part of a multipart form: a plain value, or a file's bytes under a file name.
struct FormField {
    std::string name;
    std::string value;
    std::optional<std::string> fileName;
    std::optional<std::string> contentType;
};

struct HttpRequest {
    std::string url;
    /// With fields, the request is a multipart POST whatever `post` says.
    std::vector<FormField> form;
    bool post = false;
    /// When set, the body goes to this file and not into the response. A failed transfer leaves no file.
    std::filesystem::path saveTo;
    /// In seconds; 0 sets no limit, though a transfer that stops moving for long is still given up.
    double connectTimeout = 0;
    double totalTimeout = 0;
    /// `total` is 0 while the size is unknown.
    std::function<void(Int received, Int total)> onProgress;
};

struct HttpResponse {
    enum class Failure {
        None,
        Network,  ///< No whole answer came: refused, timed out or cut.
        Write,    ///< The body could not be saved.
    };

    Failure failure = Failure::None;
    int status = 0;  ///< 0 after a failure.
    std::string body;
    std::string headers;

    bool answered() const { return failure == Failure::None; }
    bool ok() const { return status == 200; }
};

/// HTTP that never blocks a frame. Callbacks run only inside `poll`, under the error trap.
class HttpClient {
public:
    using OnDone = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;

    /// `onDone` runs once, whatever the outcome. Ending the owner's lifetime cancels the transfer without a call.
    virtual void send(HttpRequest request, const Lifetime& owner, OnDone onDone) = 0;

    /// Moves every transfer on. The frame loop calls it once a frame.
    virtual void poll() = 0;
};

}  // namespace lair::net
