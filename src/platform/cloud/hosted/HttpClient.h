#pragma once

#include <functional>
#include <stop_token>
#include <string>

struct HttpRequest {
    std::string Method = "GET";
    std::string Url;
    std::string Body;
    std::string Header = "Content-Type: application/json";
    /// When set, takes a good answer's body as it comes, for as long as it returns true.
    std::function<bool(std::string_view)> OnData;
};

struct HttpResponse {
    /// 0 when no whole answer came.
    long Code = 0;
    std::string Body;
    /// Safe to log: it holds nothing of the address, which carries tokens.
    std::string Problem;
    std::string RedirectUrl;
    std::string ContentType;
    /// No connection was made, so the server was told nothing.
    bool Unsent = false;
};

/// Blocking requests for one thread, which a stop request cuts short at once.
class HttpClient {
public:
    explicit HttpClient(std::stop_token stop);
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient();

    /// The problem of an answer that went silent before its end.
    static constexpr const char* SILENCE = "nothing came for too long";

    /// Https, or plain http to this machine.
    static bool IsSafe(const std::string& url);

    /// Follows redirects, to safe addresses only.
    HttpResponse Send(HttpRequest request);

private:
    struct Transfer;

    HttpResponse SendOnce(const HttpRequest& request);
    /// Says what went wrong; empty when nothing did.
    std::string RunToEnd(Transfer& transfer);

    std::stop_token _stop;
    void* _multi;
};
