/*
 * Starts programs from a Windows-style command line on a POSIX system. winExec() splits the line
 * into words, looks up the first one without regard to case or DOS extension, and runs the file
 * found in a detached process. An exec failure happens in another process, so its errno travels
 * back through a pipe and is then turned into one of the small error codes.
 */
#include "win_exec.h"

#include "settings_folder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

// Folds only ASCII letters, and only in `s`; `tail` must already be in lower case.
bool endsWithNoCase(std::string_view s, std::string_view tail)
{
    if (s.size() < tail.size())
        return false;
    for (std::size_t i = 0; i < tail.size(); ++i) {
        char c = s[s.size() - tail.size() + i];
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c != tail[i])
            return false;
    }
    return true;
}

std::string dropDosExtension(std::string_view name)
{
    // The name must be longer than the extension, so ".exe" alone stays whole. One extension at
    // most is dropped: "a.exe.com" gives "a.exe".
    for (std::string_view ext : {".exe", ".com", ".bat"})
        if (name.size() > ext.size() && endsWithNoCase(name, ext))
            return std::string(name.substr(0, name.size() - ext.size()));
    return std::string(name);
}

std::optional<std::filesystem::path> executableIn(const std::filesystem::path& dir, std::string_view name)
{
    const std::filesystem::path p = findNoCase(dir, name);
    std::error_code ec;
    // Both tests are needed, because a folder usually passes the execute check too. The error code
    // overload makes a missing file a plain "no" instead of an exception.
    if (std::filesystem::is_regular_file(p, ec) && ::access(p.c_str(), X_OK) == 0)
        return p;
    return std::nullopt;
}

std::filesystem::path runningExecutableDir()
{
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // If the link can't be read, the current folder stands in.
    return ec ? std::filesystem::path(".") : exe.parent_path();
}

unsigned failure(std::string_view commandLine, const char* reason, unsigned code)
{
    // A string_view need not end in a null, so the length is passed along.
    std::fprintf(stderr, "WinExec: cannot start \"%.*s\": %s (error %u)\n", static_cast<int>(commandLine.size()),
                 commandLine.data(), reason, code);
    return code;
}

// Runs `argv` in a grandchild in a session of its own, so that it outlives the
// caller and leaves no zombie; returns the errno of a failed exec, or 0.
int spawnDetached(const char* path, char* const argv[])
{
    // The pipe tells success from failure. A successful exec closes the write end through
    // O_CLOEXEC and the parent reads end of file; a failed one leaves the write end open long
    // enough to send errno.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return errno;
    const pid_t child = ::fork();
    if (child < 0) {
        // Saved first, as the close calls may change errno.
        const int e = errno;
        ::close(report[0]);
        ::close(report[1]);
        return e;
    }
    if (child == 0) {
        // Only async-signal-safe calls from here on.
        ::close(report[0]);
        ::setsid();
        // The second fork lets the middle process exit at once. The program is then adopted by the
        // system, which reaps it, and the caller has only the short-lived child to wait for.
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::execv(path, argv);
            const int e = errno;
            // _exit() below skips exit handlers and stdio buffers, which are copies of the
            // caller's and must not run or be flushed twice.
            [[maybe_unused]] const auto n = ::write(report[1], &e, sizeof e);
            ::_exit(127);
        }
        if (grandchild < 0) {
            const int e = errno;
            [[maybe_unused]] const auto n = ::write(report[1], &e, sizeof e);
        }
        ::_exit(0);
    }
    ::close(report[1]);
    int status = 0;
    // Returns soon, since the child ends right after its fork; a signal only restarts the wait.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    int e = 0;
    ssize_t n;
    // Blocks until exec has succeeded or failed. The parent's own write end had to be closed
    // above, or end of file would never come.
    while ((n = ::read(report[0], &e, sizeof e)) < 0 && errno == EINTR) {}
    ::close(report[0]);
    return n == static_cast<ssize_t>(sizeof e) ? e : 0;
}

}  // namespace

std::vector<std::string> splitCommandLine(std::string_view commandLine)
{
    std::vector<std::string> words;
    std::string word;
    // `inWord` is kept apart from the text in `word`, so that "" yields an empty word instead of
    // none.
    bool inWord = false, quoted = false;
    for (std::size_t i = 0; i < commandLine.size();) {
        const char c = commandLine[i];
        if ((c == ' ' || c == '\t') && !quoted) {
            if (inWord)
                words.push_back(std::exchange(word, {}));
            inWord = false;
            ++i;
            continue;
        }
        inWord = true;
        if (c == '\\') {
            // Takes the whole run of backslashes at once, since its meaning depends on what
            // follows. For a\\\"b the run is 3: one backslash is added, then the odd one makes the
            // quote literal. After an even run the quote is left unread, and the next pass toggles
            // `quoted`.
            std::size_t n = 0;
            while (i < commandLine.size() && commandLine[i] == '\\')
                ++n, ++i;
            if (i < commandLine.size() && commandLine[i] == '"') {
                word.append(n / 2, '\\');
                if (n % 2) {
                    word += '"';
                    ++i;
                }
            } else {
                word.append(n, '\\');
            }
            continue;
        }
        if (c == '"')
            quoted = !quoted;
        else
            word += c;
        ++i;
    }
    // Also ends a word whose quote was never closed.
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

std::optional<std::filesystem::path> findProgram(std::string_view name)
{
    if (name.empty())
        return std::nullopt;
    const std::filesystem::path given(dropDosExtension(name));
    // A name with a folder part is tried only there and never falls through to PATH.
    if (given.has_parent_path())
        return executableIn(given.parent_path(), given.filename().string());
    const std::string bare = given.string();
    if (auto p = executableIn(runningExecutableDir(), bare))
        return p;
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "";
    while (!dirs.empty()) {
        const auto colon = dirs.find(':');
        const std::string_view dir = dirs.substr(0, colon);
        dirs = colon == std::string_view::npos ? std::string_view{} : dirs.substr(colon + 1);
        // An empty entry, as between the colons of "/bin::/usr/bin", means the current folder.
        if (auto p = executableIn(dir.empty() ? "." : std::filesystem::path(dir), bare))
            return p;
    }
    return std::nullopt;
}

unsigned winExec(std::string_view commandLine)
{
    std::vector<std::string> words = splitCommandLine(commandLine);
    if (words.empty())
        return failure(commandLine, "empty command line", kExecFileNotFound);
    const auto program = findProgram(words.front());
    if (!program)
        return failure(commandLine, "program not found", kExecFileNotFound);
    // The pointers lead into `words`, which must stay unchanged until the start is done. The first
    // argument is the name as typed, not the path that was found.
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    const int error = spawnDetached(program->c_str(), argv.data());
    if (error == ENOEXEC || error == EACCES)
        return failure(commandLine, "not a program", kExecBadFormat);
    // Can happen even after a successful search, for instance when a script names an interpreter
    // that doesn't exist.
    if (error == ENOENT)
        return failure(commandLine, "program not found", kExecFileNotFound);
    // Takes in the errors of the pipe and of both forks as well as the remaining exec errors.
    if (error != 0)
        return failure(commandLine, "out of system resources", kExecOutOfResources);
    return kExecStarted;
}

}  // namespace platform
