#include "util/Path.h"

#include "util/EStringList.h"

#include <windows.h>

#include <optional>

namespace
{
struct ContentType
{
    const char* extension;
    const char* type;
};

constexpr ContentType kContentTypes[] = {
    {"avi", "video/x-msvideo"},
    {"bmp", "image/bmp"},
    {"css", "text/css"},
    {"doc", "application/msword"},
    {"docx", "application/msword"},
    {"gif", "image/gif"},
    {"htm", "text/html"},
    {"html", "text/html"},
    {"ico", "image/x-icon"},
    {"jpeg", "image/jpeg"},
    {"jpg", "image/jpeg"},
    {"js", "text/javascript"},
    {"mov", "video/quicktime"},
    {"mp4", "video/mp4"},
    {"pdf", "application/pdf"},
    {"png", "image/png"},
    {"qs", "application/quarnscript"},
    {"txt", "text/plain"},
    {"woff", "font/woff"},
};

// Not stat, which denies that a folder exists when its path ends with a backslash.
std::optional<WIN32_FILE_ATTRIBUTE_DATA> QueryEntry(ETextView path)
{
    WIN32_FILE_ATTRIBUTE_DATA entry{};
    if (path.empty() || !GetFileAttributesExA(CEString(path).c_str(), GetFileExInfoStandard, &entry))
        return std::nullopt;
    return entry;
}
} // namespace

bool EPathExists(ETextView path)
{
    return QueryEntry(path).has_value();
}

bool EPathIsFolder(ETextView path)
{
    const auto entry = QueryEntry(path);
    return entry && (entry->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

int64_t EFileSize(ETextView path)
{
    const auto entry = QueryEntry(path);
    return entry ? int64_t{entry->nFileSizeHigh} << 32 | entry->nFileSizeLow : -1;
}

bool ECreateFolder(ETextView path)
{
    constexpr int kRootLength = 3;
    if (path.Length() <= kRootLength || path.Range(1, kRootLength) != ":\\")
        return false;
    // A file of that name would take the folder's place and swallow whatever is written into it.
    if (EPathExists(path))
        return EPathIsFolder(path);

    CEStringList names;
    names.Split(path.substr(kRootLength), "\\");
    CEString folder = path.Range(0, kRootLength - 1);
    for (const ETextView name : names)
    {
        folder.Append("\\").Append(name);
        if (!CreateDirectoryA(folder.c_str(), nullptr) && !EPathIsFolder(folder))
            return false;
    }
    return true;
}

CEString EPathJoin(ETextView folder, const char* name)
{
    CEString path = folder;
    if (name && name[0] != '\\' && !folder.ends_with('\\'))
        path += '\\';
    path += name;
    return path;
}

CEString EPathFolder(ETextView path)
{
    if (path.ends_with('\\'))
        path.remove_suffix(1);
    const size_t slash = path.rfind('\\');
    return path.substr(0, slash == ETextView::npos ? 0 : slash);
}

CEString EPathFileName(ETextView path, bool withoutExtension)
{
    if (path.find('\\') == ETextView::npos)
        return {};
    const size_t start = path.rfind('\\') + 1;
    const size_t end = withoutExtension ? path.rfind('.') : ETextView::npos;
    return path.substr(start, end > start ? end - start : 0);
}

CEString EContentType(ETextView fileName)
{
    CEString name = fileName;
    const CEString extension = EStrCutTail(name, ".", false);
    for (const ContentType& known : kContentTypes)
    {
        if (extension.View().EqualsNoCase(known.extension))
            return known.type;
    }
    return {};
}
