// Stands in for the operator's web hosts.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <mutex>

#include "support/serving.h"

namespace casino {

/// Serves the files it is given on loopback, 404 for any other, and records the requests.
class WebHost {
public:
    // BreaksOff announces the full length but sends only the first half; AsErrorPage sends the
    // whole content with status 500.
    enum class Delivery { Whole, BreaksOff, AsErrorPage };

    /// An address at which nothing listens.
    static constexpr const char* kUnreachable = "http://127.0.0.1:1";

    std::string url(const std::string& path = "") const {
        return "http://127.0.0.1:" + std::to_string(serving_.port) + path;
    }

    // Serving a path again replaces its content and delivery from the next request on.
    void serve(const std::string& path, std::string content, Delivery delivery = Delivery::Whole) {
        const std::scoped_lock lock(mutex_);
        files_[path] = {std::move(content), delivery};
    }

    /// Since the last call: each path with its query, and after a blank any form that was posted.
    std::vector<std::string> requests() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(requests_, {});
    }

private:
    struct File {
        std::string content;
        Delivery delivery;
    };

    // Sets the routes and hands the server on, so that they stand before Serving starts to listen.
    // One handler answers every path, for GET and POST alike.
    httplib::Server& routed() {
        const auto handler = [this](const auto& request, auto& response) { answer(request, response); };
        return server_.Get(".*", handler).Post(".*", handler);
    }

    void answer(const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(mutex_);
        // Recorded before the lookup, so requests that end in 404 are listed too. Files are found
        // by the path alone: "/a?x=1" is served from "/a" but recorded with its query.
        requests_.push_back(request.body.empty() ? request.target : request.target + " " + request.body);
        const auto found = files_.find(request.path);
        if (found == files_.end()) {
            response.status = 404;
            return;
        }
        const File& file = found->second;
        if (file.delivery == Delivery::AsErrorPage) response.status = 500;
        if (file.delivery != Delivery::BreaksOff) return response.set_content(file.content, "application/octet-stream");
        // Of 10 bytes, 10 are announced and 5 written; returning false then breaks the transfer
        // off. The half is a copy owned by the lambda, because the provider runs after this method
        // has released the lock and the file may have been replaced.
        response.set_content_provider(file.content.size(), "application/octet-stream",
                                      [half = file.content.substr(0, file.content.size() / 2)](
                                          std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          if (offset < half.size()) sink.write(&half[offset], half.size() - offset);
                                          return false;
                                      });
    }

    std::mutex mutex_;
    std::map<std::string, File> files_;
    std::vector<std::string> requests_;
    httplib::Server server_;
    // Must stay last. It starts the server's thread, which uses the members above, and being
    // destroyed first it stops the server and joins that thread while they still exist.
    Serving serving_{routed()};
};

/// A host that takes connections on loopback and never answers: the system accepts them, and nobody reads.
class SilentHost {
public:
    SilentHost() {
        // Port 0 lets the system pick a free one, and getsockname below writes it back into the
        // address.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t length = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(socket_, generic, length) != 0 || listen(socket_, 64) != 0 ||
            getsockname(socket_, generic, &length) != 0) {
            throw std::runtime_error("cannot listen on loopback");
        }
        // The address holds the port in network byte order.
        port_ = ntohs(address.sin_port);
    }
    SilentHost(const SilentHost&) = delete;
    SilentHost& operator=(const SilentHost&) = delete;
    ~SilentHost() { close(socket_); }

    std::string url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    int socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int port_ = 0;
};

}  // namespace casino
