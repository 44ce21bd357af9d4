/*
 * Lets a second start of a program pass its file to the copy already running. The running copy
 * holds a lock and listens on a socket in handOverFolder(); handToRunningCopy() connects to that
 * socket and sends an open command. SystemServer accepts the connection and SystemConnection
 * unpacks the command, then queues the callback on the application's event loop. Both sides must
 * derive the same folder and socket name, so they share socketFile().
 */
#include "hand_over.h"

#include "settings_folder.h"

#include <wx/app.h>
#include <wx/ipc.h>
#include <wx/log.h>
#include <wx/snglinst.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sys/stat.h>

namespace platform::ui {
namespace {

constexpr const char* kTopic = "system";
constexpr std::string_view kOpenHead = "[open(\"";
constexpr std::string_view kOpenTail = "\")]";

std::filesystem::path socketFile(const std::string& program) { return handOverFolder() / (program + ".sock"); }

// The file named by an "[open(\"...\")]" command; nothing for any other text.
std::optional<std::string> openedFile(std::string_view command)
{
    // The length test keeps head and tail from sharing a quote: [open(")] has 9 characters and
    // passes both other tests, but 10 are needed. Exactly 10 means an empty file name.
    if (command.size() < kOpenHead.size() + kOpenTail.size() || !command.starts_with(kOpenHead) ||
        !command.ends_with(kOpenTail))
        return std::nullopt;
    return std::string(command.substr(kOpenHead.size(), command.size() - kOpenHead.size() - kOpenTail.size()));
}

class SystemConnection : public wxConnection {
public:
    explicit SystemConnection(const std::function<void(const std::string&)>& open) : open_(open) {}

    bool OnExecute(const wxString&, const void* data, size_t size, wxIPCFormat) override
    {
        std::string command(static_cast<const char*>(data), size);
        // The sender includes the string's terminating zero, which would otherwise hide the tail.
        while (!command.empty() && command.back() == '\0')
            command.pop_back();
        const auto file = openedFile(command);
        if (!file)
            return false;
        // Opening may show a message box; answer the caller first.
        const std::function<void(const std::string&)> open = open_;
        // The lambda holds its own copies, because the connection may be gone by the time it runs.
        wxTheApp->CallAfter([open, f = *file] { open(f); });
        return true;
    }

private:
    std::function<void(const std::string&)> open_;
};

class SystemServer : public wxServer {
public:
    explicit SystemServer(std::function<void(const std::string&)> open) : open_(std::move(open)) {}

    wxConnectionBase* OnAcceptConnection(const wxString& topic) override
    {
        // A null result refuses the connection.
        return topic == kTopic ? new SystemConnection(open_) : nullptr;
    }

private:
    std::function<void(const std::string&)> open_;
};

}  // namespace

std::filesystem::path handOverFolder()
{
    // Hashing the settings path gives each settings folder its own short name. The prefix, 16 hex
    // digits and the final zero take 26 of the 32 characters.
    const std::string settings = platform::settingsFolder().string();
    char tag[32];
    std::snprintf(tag, sizeof tag, "stelvane-%016zx", std::hash<std::string>{}(settings));
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat st {};
    // The variable counts only if it names an existing directory; otherwise the settings folder is
    // used.
    if (runtime && *runtime && ::stat(runtime, &st) == 0 && S_ISDIR(st.st_mode))
        return std::filesystem::path(runtime) / tag;
    return platform::settingsFolder() / "run";
}

bool handToRunningCopy(const std::string& program, const std::filesystem::path& file)
{
    const auto socket = socketFile(program);
    std::error_code ec;
    // No socket means no copy is serving, so the start goes on as usual. A socket nobody answers
    // ends the same way, at the null connection below.
    if (!std::filesystem::exists(socket, ec))
        return false;
    // Keeps a failed connection from showing wxWidgets' own error messages.
    wxLogNull quiet;
    wxClient client;
    std::unique_ptr<wxConnectionBase> connection(
        client.MakeConnection("localhost", wxString::FromUTF8(socket.string()), kTopic));
    if (!connection)
        return false;
    // Made absolute here because the running copy may have another working directory. An empty
    // name stays empty; absolute() could turn it into a folder.
    const std::string absolute = file.empty() ? std::string() : std::filesystem::absolute(file, ec).string();
    const std::string command = std::string(kOpenHead) + absolute + std::string(kOpenTail);
    const bool done = connection->Execute(command.data(), command.size() + 1);
    connection->Disconnect();
    return done;
}

HandOverServer::HandOverServer(const std::string& program, std::function<void(const std::string&)> open)
{
    const auto folder = handOverFolder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    ::chmod(folder.c_str(), 0700);
    // The lock comes before the socket, so a copy that fails to get it never touches the holder's
    // socket. server_ then stays null, which serving() reports.
    lock_ = std::make_unique<wxSingleInstanceChecker>();
    if (!lock_->Create(wxString::FromUTF8(program + ".lock"), wxString::FromUTF8(folder.string())) ||
        lock_->IsAnotherRunning())
        return;
    auto server = std::make_unique<SystemServer>(std::move(open));
    wxLogNull quiet;
    if (server->Create(wxString::FromUTF8(socketFile(program).string())))
        server_ = std::move(server);
}

// Defined here, where the types behind the unique_ptr members are complete. server_ is declared
// after lock_ and so goes first: the lock outlasts the server.
HandOverServer::~HandOverServer() = default;

}  // namespace platform::ui
