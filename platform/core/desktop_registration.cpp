/*
 * Tells a freedesktop.org desktop which program opens a document type, by writing two small files
 * under the user's data folder. registerDocumentType builds both texts in memory, writeWhenChanged
 * compares each with what is on disk, and only a real write starts the matching cache tool. A
 * second run with the same values therefore writes nothing and starts no process. A failed write
 * clears the shared ok flag but does not stop the other file from being tried.
 */
#include "desktop_registration.h"

#include "file_replace.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace platform {
namespace {

std::string xmlEscaped(std::string_view s)
{
    std::string out;
    // Goes through the input only, so the '&' of an entity just added is not escaped again.
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c; break;
        }
    }
    return out;
}

// One line of a desktop entry holds no line break.
bool fitsOneLine(std::string_view s) { return s.find_first_of("\r\n") == std::string_view::npos; }

// The executable as the quoted first word of an Exec key: inside the quotes
// '"', '`', '$' and '\' take a backslash, '%' is doubled, and the key's
// value escapes each backslash once more.
std::string execWord(const std::string& path)
{
    std::string quoted = "\"";
    for (char c : path) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        // A single '%' would start a field code such as %f.
        if (c == '%')
            quoted += '%';
        quoted += c;
    }
    quoted += '"';
    // The path /opt/a$b has by now become "/opt/a\$b" and ends as "/opt/a\\$b".
    std::string value;
    for (char c : quoted) {
        if (c == '\\')
            value += '\\';
        value += c;
    }
    return value;
}

std::optional<std::string> fileText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return std::move(ss).str();
}

// Writes `text` unless the file holds it already; true when it wrote.
bool writeWhenChanged(const std::filesystem::path& file, const std::string& text, bool& ok)
{
    // A missing file gives no value, which equals no text, not even an empty one, so it gets
    // written.
    if (fileText(file) == text)
        return false;
    // The error is not looked at, since the write below then fails and reports it.
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (!replaceFileWhole(file, text)) {
        ok = false;
        return false;
    }
    return true;
}

// Runs a tool found in PATH with one argument and waits for it; a tool that
// is not installed is skipped.
void runTool(const char* tool, const std::filesystem::path& folder)
{
    // posix_spawnp takes non-const argument strings, hence the copies.
    std::string name = tool, arg = folder.string();
    char* argv[] = {name.data(), arg.data(), nullptr};
    pid_t pid = 0;
    if (::posix_spawnp(&pid, tool, nullptr, nullptr, argv, environ) != 0)
        return;
    int status = 0;
    ::waitpid(pid, &status, 0);
}

}  // namespace

std::filesystem::path xdgDataHome()
{
    // An empty variable counts as unset.
    if (const char* d = std::getenv("XDG_DATA_HOME"); d && *d)
        return d;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share";
}

std::string mimeTypeName(std::string_view typeId)
{
    std::string name = "application/x-";
    // StelaideFileType gives application/x-stelaidefiletype; a space or a slash becomes '-'.
    for (char c : typeId) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        const bool kept = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-';
        name += kept ? c : '-';
    }
    return name;
}

bool registerDocumentType(const DocumentType& type)
{
    if (type.typeId.empty() || type.extension.empty())
        return true;
    const std::string exe = type.executable.string();
    // A line break would start a new line in the desktop entry, and a slash in the program name
    // would move the file to another folder.
    if (!fitsOneLine(exe) || !fitsOneLine(type.programTitle) || !fitsOneLine(type.programName) ||
        type.programName.find('/') != std::string::npos)
        return false;
    const std::string mime = mimeTypeName(type.typeId);
    const std::filesystem::path data = xdgDataHome();
    bool ok = true;

    const std::string package =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
        "  <mime-type type=\"" +
        xmlEscaped(mime) + "\">\n    <comment>" + xmlEscaped(type.typeName) + "</comment>\n    <glob pattern=\"*" +
        xmlEscaped(type.extension) + "\"/>\n  </mime-type>\n</mime-info>\n";
    const auto packages = data / "mime" / "packages";
    // The file is named after the part behind the slash, as in x-stelaidefiletype.xml.
    if (writeWhenChanged(packages / (mime.substr(mime.find('/') + 1) + ".xml"), package, ok))
        runTool("update-mime-database", data / "mime");

    // %f stays outside the quoted word; the desktop replaces it with the path of the file to open.
    const std::string entry = "[Desktop Entry]\nType=Application\nName=" + type.programTitle +
                              "\nExec=" + execWord(exe) + " %f\nMimeType=" + mime +
                              ";\nNoDisplay=true\nTerminal=false\n";
    const auto applications = data / "applications";
    if (writeWhenChanged(applications / ("stelvane-" + type.programName + ".desktop"), entry, ok))
        runTool("update-desktop-database", applications);
    return ok;
}

}  // namespace platform
