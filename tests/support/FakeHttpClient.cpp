/*
 * Queues each sent request and lets poll() carry it forward through advance() until there is a
 * response to hand over. With a carrier set, both calls pass to it and the queue stays unused.
 * Callbacks run inside the error trap.
 */
#include "support/FakeHttpClient.h"

#include "platform/core/Errors.h"
#include "platform/net/Url.h"
#include "platform/storage/Files.h"

namespace lair::test {

void FakeHttpClient::send(net::HttpRequest request, const Lifetime& owner, OnDone onDone) {
    requests.push_back(request);
    if (carrier) return carrier->send(std::move(request), owner, std::move(onDone));
    transfers_.push_back({std::move(request), owner.watch(), std::move(onDone)});
}

void FakeHttpClient::poll() {
    if (stalled) return;
    if (carrier) return carrier->poll();
    // The queue is emptied first, so a request sent from a callback joins the new queue and waits
    // for the next poll.
    for (Transfer& transfer : std::exchange(transfers_, {})) {
        if (transfer.owner.expired()) continue;
        const auto response = advance(transfer);
        if (!response) {
            transfers_.push_back(std::move(transfer));
        } else if (transfer.onDone && !transfer.owner.expired()) {
            errors_.run([&] { transfer.onDone(*response); });
        }
    }
}

std::optional<net::HttpResponse> FakeHttpClient::advance(Transfer& transfer) {
    using enum net::HttpResponse::Failure;
    const net::HttpRequest& request = transfer.request;
    const auto url = net::Url::parse(request.url);
    if (!url || !server) return net::HttpResponse{Network};
    if (!transfer.answer) {
        // The server is asked once; later polls reuse the stored answer.
        transfer.answer =
            server({url->port, request.post || !request.form.empty(), net::pathOf(url->target), request.form});
    }

    const net::WebResponse& answer = *transfer.answer;
    const std::size_t end = answer.cutAfter.value_or(answer.body.size());
    // With the default step, a saved body of 2.5 MiB takes three polls. An answer with cutAfter
    // 300 stops at 300 bytes and then fails as Network, though progress still reports the full
    // size.
    transfer.moved = request.saveTo.empty() ? end : std::min(end, transfer.moved + bytesPerPoll);
    if (request.onProgress) errors_.run([&] { request.onProgress(Int(transfer.moved), std::ssize(answer.body)); });
    if (transfer.moved < end) return std::nullopt;

    if (answer.cutAfter) return net::HttpResponse{Network};
    if (request.saveTo.empty()) return net::HttpResponse{None, answer.status, answer.body};
    if (!storage::writeFile(request.saveTo, answer.body)) return net::HttpResponse{Write};
    return net::HttpResponse{None, answer.status};
}

std::size_t FakeHttpClient::count(std::string_view urlEnding) const {
    return std::ranges::count_if(requests, [&](const auto& request) { return request.url.ends_with(urlEnding); });
}

}  // namespace lair::test
