/*
 * Runs HTTP requests through one libcurl multi handle. `send` wraps a request in a `Transfer`,
 * which sets up its easy handle and joins the multi handle. Each `poll` drops abandoned transfers,
 * moves bytes, lets the others deliver progress and results, and erases those that are done.
 * libcurl's own callbacks only store what arrives; the client's callbacks run later, from
 * `deliver`, when libcurl is no longer at work, so they may call `send`.
 */
#include "platform/net/CurlHttpClient.h"

#include <curl/curl.h>

#include <chrono>
#include <fstream>

#include "platform/core/Errors.h"
#include "platform/storage/Files.h"

namespace lair::net {
namespace {

// This is 67,108,864 bytes; a body of exactly that size still passes. Downloads to a file are not
// held to it.
constexpr std::size_t kLargestBodyInMemory = 64 << 20;
constexpr long kStallSeconds = 30;
constexpr long kMostRedirects = 5;
constexpr long kReadBufferBytes = 512 << 10;
/// How much of a frame a fast download may take.
constexpr std::chrono::milliseconds kTimePerPoll{4};

long milliseconds(double seconds) {
    // The cast drops fractions of a millisecond: 2.5 gives 2500, and 0.0004 gives 0.
    return static_cast<long>(seconds * 1000);
}

}  // namespace

/// One request, from its start to its last callback.
class CurlHttpClient::Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request, Lifetime::Watch owner, OnDone onDone)
        : multi_(multi), request_(std::move(request)), owner_(std::move(owner)), onDone_(std::move(onDone)) {
        configure();
        if (!request_.form.empty()) attachForm();
        if (!request_.saveTo.empty() && !openFile()) {
            // The handle has not joined the multi handle, so libcurl will never report its end.
            // The preset result lets the next `poll` deliver the failure.
            result_ = CURLE_WRITE_ERROR;
            return;
        }
        curl_multi_add_handle(multi_, easy_);
    }

    ~Transfer() {
        // The order matters: the easy handle leaves the multi handle before it is freed, and the
        // form is freed only after the easy handle that uses it.
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_mime_free(form_);
        discardFile();
    }

    void discardFile() {
        // An open file means an unfinished download. `settleResponse` closes the file of a
        // finished one, which therefore survives the destructor.
        if (!file_.is_open()) return;
        file_.close();
        storage::removeAll(request_.saveTo);
    }

    bool abandoned() const { return owner_.expired(); }
    bool delivered() const { return delivered_; }
    Int received() const { return received_; }
    void finish(CURLcode result) { result_ = result; }

    void deliver(ErrorTrap& errors) {
        // Progress is reported only when the count has moved: with 500 reported and 800 received,
        // the callback runs once and 800 is remembered.
        if (!abandoned() && request_.onProgress && received_ != std::exchange(reported_, received_)) {
            curl_off_t total = 0;
            // libcurl gives -1 for an unknown size, which the clamp below turns into 0.
            curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
            errors.run([&] { request_.onProgress(received_, std::max<Int>(total, 0)); });
        }
        // The owner is checked again because the progress callback may have ended its lifetime.
        if (abandoned() || !result_) return;
        delivered_ = true;
        settleResponse();
        if (onDone_) errors.run([&] { onDone_(response_); });
    }

private:
    void configure() {
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_NOPROXY, "localhost,127.0.0.0/8");
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_BUFFERSIZE, kReadBufferBytes);
        curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(request_.connectTimeout));
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, milliseconds(request_.totalTimeout));
        curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::takeBody);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &Transfer::takeHeader);
        curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
        // Setting an empty body makes the request a POST. `attachForm` runs after this, so a form
        // takes its place.
        if (request_.post) curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, "");
    }

    void attachForm() {
        form_ = curl_mime_init(easy_);
        for (const FormField& field : request_.form) {
            curl_mimepart* part = curl_mime_addpart(form_);
            curl_mime_name(part, field.name.c_str());
            curl_mime_data(part, field.value.data(), field.value.size());
            if (field.fileName) curl_mime_filename(part, field.fileName->c_str());
            if (field.contentType) curl_mime_type(part, field.contentType->c_str());
        }
        curl_easy_setopt(easy_, CURLOPT_MIMEPOST, form_);
    }

    bool openFile() {
        storage::createDirectories(request_.saveTo.parent_path());
        // Opening empties a file that already has this name.
        file_.open(request_.saveTo, std::ios::binary);
        return file_.is_open();
    }

    bool store(std::string_view bytes) {
        received_ += std::ssize(bytes);
        // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the size goes with it.
        if (file_.is_open()) return file_.write(bytes.data(), std::ssize(bytes)).good();
        // On false, `takeBody` returns 0 instead of the size, and libcurl ends the transfer with a
        // write error. As no file is involved, `settleResponse` reports it as `Network`.
        return response_.body.append(bytes).size() <= kLargestBodyInMemory;
    }

    static std::size_t takeBody(char* bytes, std::size_t, std::size_t size, void* transfer) {
        return static_cast<Transfer*>(transfer)->store({bytes, size}) ? size : 0;
    }

    static std::size_t takeHeader(char* bytes, std::size_t, std::size_t size, void* transfer) {
        // This runs for each header line, those of redirects included, so the text may hold
        // several responses' headers.
        static_cast<Transfer*>(transfer)->response_.headers.append(bytes, size);
        return size;
    }

    void settleResponse() {
        const bool saving = !request_.saveTo.empty();
        if (file_.is_open()) {
            file_.close();
            // Closing writes out the last buffered bytes, so a full disk may show only now and
            // must still turn success into failure.
            if (file_.fail()) result_ = CURLE_WRITE_ERROR;
            if (result_ != CURLE_OK) storage::removeAll(request_.saveTo);
        }
        if (result_ != CURLE_OK) {
            using enum HttpResponse::Failure;
            // The fresh response drops any partial body and headers and leaves the status at 0.
            response_ = {.failure = saving && result_ == CURLE_WRITE_ERROR ? Write : Network};
            return;
        }
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        response_.status = static_cast<int>(status);
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    curl_mime* form_ = nullptr;
    HttpRequest request_;
    Lifetime::Watch owner_;
    OnDone onDone_;
    std::ofstream file_;
    HttpResponse response_;
    Int received_ = 0;
    Int reported_ = 0;
    std::optional<CURLcode> result_;
    bool delivered_ = false;
};

CurlHttpClient::CurlHttpClient(ErrorTrap& errors) : errors_(errors) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
    // Transfers detach themselves from the multi handle, so they must go before it is cleaned up.
    // Their `onDone` does not run.
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void CurlHttpClient::send(HttpRequest request, const Lifetime& owner, OnDone onDone) {
    // A cancelled download removes its file, which must happen before a new one takes the same name.
    for (auto& transfer : transfers_) {
        // The entry itself stays until the next `poll`. With its file already closed, its
        // destructor cannot remove the new download of the same name.
        if (transfer->abandoned()) transfer->discardFile();
    }
    transfers_.push_back(std::make_unique<Transfer>(multi_, std::move(request), owner.watch(), std::move(onDone)));
}

void CurlHttpClient::poll() {
    std::erase_if(transfers_, [](const auto& transfer) { return transfer->abandoned(); });
    if (transfers_.empty()) return;
    moveBytes();
    // By index, because a callback may start another transfer.
    for (std::size_t i = 0, count = transfers_.size(); i < count; ++i) transfers_[i]->deliver(errors_);
    std::erase_if(transfers_, [](const auto& transfer) { return transfer->delivered(); });
}

void CurlHttpClient::moveBytes() {
    const auto receivedInAll = [&] {
        Int sum = 0;
        for (const auto& transfer : transfers_) sum += transfer->received();
        return sum;
    };
    const auto deadline = std::chrono::steady_clock::now() + kTimePerPoll;
    int count = 0;
    Int before = 0;
    // At least one pass runs per poll, and more follow while body bytes keep coming. The clock is
    // read only between passes.
    do {
        before = receivedInAll();
        curl_multi_perform(multi_, &count);
    } while (receivedInAll() != before && std::chrono::steady_clock::now() < deadline);

    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        Transfer* transfer = nullptr;
        // The pointer stored by `configure` leads from libcurl's handle back to its transfer.
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE) transfer->finish(message->data.result);
    }
}

}  // namespace lair::net
