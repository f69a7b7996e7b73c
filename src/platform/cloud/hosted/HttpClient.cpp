/*
 * Sends one HTTP request at a time through curl and blocks until it ends, fails, falls silent or
 * is stopped. Send checks each address and follows redirects itself; for each hop SendOnce sets up
 * a Transfer, and RunToEnd drives it. Body bytes arrive in Transfer::Write, which either hands
 * them to the caller or gathers them, and notes the time for the silence check.
 */
#include "platform/cloud/hosted/HttpClient.h"

#include <curl/curl.h>

#include <memory>

using Clock = std::chrono::steady_clock;

namespace {

constexpr long CONNECT_SECONDS = 8;
constexpr long REQUEST_SECONDS = 15;
/// A healthy stream says something every half minute.
constexpr std::chrono::seconds LONGEST_SILENCE{75};
// 16 << 20 is 16,777,216 bytes.
constexpr size_t LARGEST_BODY = 16 << 20;
constexpr int MOST_REDIRECTS = 5;
constexpr int POLL_MS = 1000;

// Empty when the address cannot be parsed or lacks the part, so a broken address fails the checks
// for https and for this machine.
std::string PartOf(const std::string& url, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) || curl_url_get(parsed.get(), part, &text, 0))
        return {};
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return text;
}

bool IsHttps(const std::string& url) {
    return PartOf(url, CURLUPART_SCHEME) == "https";
}

}  // namespace

/// One request in flight.
struct HttpClient::Transfer {
    // Curl keeps a bare pointer to the body and to this object, so the request must outlive the
    // transfer and the transfer must stay where it is.
    explicit Transfer(const HttpRequest& request) : Request(request) {
        CURL* easy = Easy.get();
        curl_easy_setopt(easy, CURLOPT_URL, request.Url.c_str());
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.Method.c_str());
        // Setting a body would turn the request into a POST, but the custom method above still
        // names it.
        if (!request.Body.empty()) curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.Body.c_str());
        // An empty proxy also overrules the proxy variables of the environment, so plain http goes
        // straight to its host.
        if (!IsHttps(request.Url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, Headers.get());
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Or quitting would wait for a slow name lookup.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, CONNECT_SECONDS);
        // 0 means no limit: a stream may last for hours, and is ended by silence, a stop or its
        // own callback instead.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, request.OnData ? 0L : REQUEST_SECONDS);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    }

    template <class T>
    T Info(CURLINFO info) const {
        T value{};
        curl_easy_getinfo(Easy.get(), info, &value);
        return value;
    }

    // Curl takes a count other than the one it passed as a failure, so returning 0 ends the
    // transfer with an error.
    static size_t Write(char* data, size_t, size_t size, Transfer* self) {
        self->LastHeard = Clock::now();
        // Only a 200 is streamed. The body of any other status is gathered, so that the caller can
        // read why it was refused.
        if (self->Request.OnData && self->Info<long>(CURLINFO_RESPONSE_CODE) == 200) {
            return self->Request.OnData({data, size}) ? size : 0;
        }
        return self->Body.append(data, size).size() <= LARGEST_BODY ? size : 0;
    }

    // The order of these members matters: the headers are built from the request, and the curl
    // handle, destroyed before them, still points to them.
    const HttpRequest& Request;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> Headers{
        curl_slist_append(nullptr, Request.Header.c_str()), curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> Easy{curl_easy_init(), curl_easy_cleanup};
    std::string Body;
    Clock::time_point LastHeard = Clock::now();
    CURLcode Result = CURLE_OK;
};

HttpClient::HttpClient(std::stop_token stop) : _stop(std::move(stop)) {
    // Each thread makes its own client, and a static is initialised just once even when several
    // threads arrive together.
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();  // NOLINT(cppcoreguidelines-prefer-member-initializer): after the global set-up
}

HttpClient::~HttpClient() {
    curl_multi_cleanup(_multi);
}

bool HttpClient::IsSafe(const std::string& url) {
    const std::string host = PartOf(url, CURLUPART_HOST);
    const bool isLoopback = host == "localhost" || host == "127.0.0.1" || host == "[::1]";
    return IsHttps(url) || (isLoopback && PartOf(url, CURLUPART_SCHEME) == "http");
}

HttpResponse HttpClient::Send(HttpRequest request) {
    // A server that redirected has been told, whatever the next address does.
    bool told = false;
    // Up to six requests go out, the first and five redirects, and each address is checked before
    // it is used.
    for (int redirects = 0; redirects <= MOST_REDIRECTS && IsSafe(request.Url); ++redirects) {
        HttpResponse response = SendOnce(request);
        response.Unsent = response.Unsent && !told;
        if (response.RedirectUrl.empty()) return response;
        told = true;
        // Once on https, not even this machine may be reached over plain http.
        if (IsHttps(request.Url) && !IsHttps(response.RedirectUrl)) break;
        request.Url = response.RedirectUrl;
    }
    // Unsent is true here only if the very first address was turned down.
    return {.Problem = "an unsafe address, or too many redirects", .Unsent = !told};
}

HttpResponse HttpClient::SendOnce(const HttpRequest& request) {
    Transfer transfer(request);
    curl_multi_add_handle(_multi, transfer.Easy.get());
    const std::string problem = RunToEnd(transfer);
    curl_multi_remove_handle(_multi, transfer.Easy.get());
    // After a stop or a silence the result is still CURLE_OK, so the request does not count as
    // unsent: the server may have acted on it.
    const bool unsent = transfer.Result == CURLE_COULDNT_RESOLVE_HOST || transfer.Result == CURLE_COULDNT_CONNECT ||
                        transfer.Result == CURLE_COULDNT_RESOLVE_PROXY;
    if (!problem.empty()) return {.Problem = problem, .Unsent = unsent};

    const auto code = transfer.Info<long>(CURLINFO_RESPONSE_CODE);
    // Curl is not told to follow redirects, so it only names the next address, and Send decides.
    // Both texts belong to the handle and are copied before it goes.
    const auto* redirect = transfer.Info<const char*>(CURLINFO_REDIRECT_URL);
    const auto* type = transfer.Info<const char*>(CURLINFO_CONTENT_TYPE);
    return {code, std::move(transfer.Body), "HTTP status " + std::to_string(code), redirect ? redirect : "",
            type ? type : ""};
}

std::string HttpClient::RunToEnd(Transfer& transfer) {
    // Ends the poll below at once on a stop, rather than after up to a second.
    const std::stop_callback wake(_stop, [this] { curl_multi_wakeup(_multi); });
    // Only body bytes reset the silence; until the first of them it is counted from the making of
    // the transfer.
    while (!_stop.stop_requested() && Clock::now() - transfer.LastHeard < LONGEST_SILENCE) {
        int count = 0;
        if (const CURLMcode error = curl_multi_perform(_multi, &count)) return curl_multi_strerror(error);
        // Only one transfer is ever added at a time, so a message is about this one.
        if (const CURLMsg* done = curl_multi_info_read(_multi, &count)) {
            transfer.Result = done->data.result;
            return done->data.result == CURLE_OK ? "" : curl_easy_strerror(done->data.result);
        }
        // Sleeps until there is traffic, a wake-up or a second has passed, so that silence is
        // noticed too.
        curl_multi_poll(_multi, nullptr, 0, POLL_MS, nullptr);
    }
    return _stop.stop_requested() ? "given up" : SILENCE;
}
