// Lets Python drive QuarnExcel.dll. A sheet travels as a "NAME.cells" file beside the workbook NAME, in which U+001F
// ends a cell and U+001E a row.
//   SheetProbe read FOLDER   dumps each workbook there that can be read, in UTF-16
//   SheetProbe write FOLDER  makes a formatted workbook of each dump there, which is in the ANSI code page
//   SheetProbe time FILE     prints the milliseconds to fetch every cell, the characters got and the peak memory
//   SheetProbe compose DUMP  makes the workbook of one dump, and prints the milliseconds from the first cell to saved
//   SheetProbe inflate FILE ENTRY  prints the milliseconds that zlib alone takes to inflate that entry, and its size
#include "QuarnExcel.h"
#include "parse/xlsx/ZipArchive.h"

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <psapi.h>
#include <sstream>
#include <string>
#include <vector>
#include <zlib.h>

namespace
{
namespace fs = std::filesystem;

constexpr char kCellEnd = 0x1F;
constexpr char kRowEnd = 0x1E;

void ForEachCell(auto visit)
{
    const int rows = QEReadRow();
    const int columns = QEReadCol();
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
        {
            const wchar_t* text = QEGetCell(row, column);
            visit(std::wstring_view(text ? text : L""), column + 1 == columns);
        }
}

void Dump(const fs::path& workbook)
{
    if (QEOpenReadFile(workbook.string().c_str()) != QE::kOk)
        return;
    std::wstring dump;
    ForEachCell([&](std::wstring_view text, bool lastOfRow) {
        dump.append(text).append(1, kCellEnd).append(lastOfRow ? 1 : 0, kRowEnd);
    });
    std::ofstream(fs::path(workbook) += ".cells", std::ios::binary)
        .write(reinterpret_cast<const char*>(dump.data()), static_cast<std::streamsize>(dump.size() * sizeof(wchar_t)));
}

std::vector<std::vector<std::string>> ReadDump(const fs::path& dump)
{
    std::vector<std::vector<std::string>> rows;
    std::ifstream file(dump, std::ios::binary);
    for (std::string line; std::getline(file, line, kRowEnd);)
    {
        std::vector<std::string>& row = rows.emplace_back();
        std::istringstream cells(line);
        for (std::string text; std::getline(cells, text, kCellEnd);)
            row.push_back(std::move(text));
    }
    return rows;
}

// The header's cells are 10, 20... characters wide; the first is grey and the others are of no standard colour.
// Every row but the last has borders and a font.
void Compose(const fs::path& dump)
{
    const std::vector<std::vector<std::string>> rows = ReadDump(dump);
    QEOpenWrite(fs::path(dump).replace_extension().string().c_str());
    QEOpenSheet(QE::kFirstSheet);
    int column = 0;
    for (int row = 1; const std::vector<std::string>& cells : rows)
    {
        column = 0;
        for (const std::string& text : cells)
        {
            const int background = static_cast<int>(++column == 1 ? RGB(192, 192, 192) : RGB(250, 220, 18));
            QESetCell(row, column, QE::kTextFormat, text.c_str(), row == 1 ? 10 * column : QE::kUnchanged,
                      row == 1 ? background : QE::kUnchanged);
        }
        ++row;
    }
    const int lastRow = static_cast<int>(rows.size());
    QESetStyle(1, 1, lastRow - 1, column, QE::kStyleThinBorders);
    QESetFont(1, 1, lastRow - 1, column, "굴림체", 9);
    QESave();
}

void Time(const char* path)
{
    const auto start = std::chrono::steady_clock::now();
    size_t characters = 0;
    QEOpenReadFile(path);
    ForEachCell([&](std::wstring_view text, bool) { characters += text.size(); });
    QEClose();
    const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;

    PROCESS_MEMORY_COUNTERS memory{};
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
    std::cout << time.count() << ' ' << characters << ' ' << memory.PeakWorkingSetSize << '\n';
}
void TimeComposing(const char* dump)
{
    const std::vector<std::vector<std::string>> rows = ReadDump(dump);
    const auto start = std::chrono::steady_clock::now();
    QEOpenWrite(fs::path(dump).replace_extension().string().c_str());
    QEOpenSheet(QE::kFirstSheet);
    for (int row = 1; const std::vector<std::string>& cells : rows)
    {
        for (int column = 1; const std::string& text : cells)
            QESetCell(row, column++, QE::kTextFormat, text.c_str(), QE::kUnchanged, QE::kUnchanged);
        ++row;
    }
    QESave();
    QEClose();
    const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
    std::cout << time.count() << '\n';
}

// The floor of reading an .xlsx file: its sheet's XML unpacked into a buffer that is used again, checked for nothing.
bool TimeInflate(const char* path, const char* entryName)
{
    std::ifstream in(path, std::ios::binary);
    const std::string file{std::istreambuf_iterator<char>(in), {}};
    const QE::ZipArchive archive(file);
    const QE::ZipEntry* entry = archive.Find(QE::FromAscii(entryName));
    if (!entry)
        return false;
    const std::string_view packed = archive.PackedData(*entry);

    const auto start = std::chrono::steady_clock::now();
    z_stream stream{};
    inflateInit2(&stream, -MAX_WBITS);
    stream.next_in = reinterpret_cast<const Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    std::vector<Bytef> piece(0x8000);
    uint64_t size = 0;
    int result = Z_OK;
    while (result == Z_OK)
    {
        stream.next_out = piece.data();
        stream.avail_out = static_cast<uInt>(piece.size());
        result = inflate(&stream, Z_NO_FLUSH);
        size += piece.size() - stream.avail_out;
    }
    inflateEnd(&stream);
    const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
    std::cout << time.count() << ' ' << size << '\n';
    return result == Z_STREAM_END;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string_view(argv[1]) == "inflate")
        return TimeInflate(argv[2], argv[3]) ? 0 : 1;
    if (argc != 3)
        return 2;
    const std::string_view command = argv[1];
    if (command == "time")
        Time(argv[2]);
    else if (command == "compose")
        TimeComposing(argv[2]);
    else
        for (const fs::path& file : std::vector<fs::path>(fs::directory_iterator(argv[2]), {}))
            (command == "read" ? Dump : Compose)(file);
    return 0;
}
