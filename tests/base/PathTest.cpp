#include "util/Path.h"
#include "support/TempFolder.h"
#include "util/AceStr.h"

#include <gtest/gtest.h>

namespace
{
TEST(Path, JoinsWithOneBackslash)
{
    EXPECT_EQ(EPathJoin(R"(C:\a)", "b"), R"(C:\a\b)");
    EXPECT_EQ(EPathJoin(R"(C:\a\)", "b"), R"(C:\a\b)");
    EXPECT_EQ(EPathJoin(R"(C:\a)", R"(\b)"), R"(C:\a\b)");
    EXPECT_EQ(EPathJoin(R"(C:\a)", nullptr), R"(C:\a)");
    EXPECT_EQ(EPathJoin("", "b"), R"(\b)");
}

TEST(Path, SplitsIntoFolderAndName)
{
    const struct
    {
        const char* path;
        const char* folder;
        const char* name;
        const char* stem;
    } cases[] = {
        {R"(C:\a\b.tar.gz)", R"(C:\a)", "b.tar.gz", "b.tar"},
        {R"(C:\a\b\)", R"(C:\a)", "", ""},
        {R"(C:\ver1.2\readme)", R"(C:\ver1.2)", "readme", ""},
        {R"(\readme)", "", "readme", "readme"},
        {"b.txt", "", "", ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(EPathFolder(c.path), c.folder);
        EXPECT_EQ(EPathFileName(c.path), c.name);
        EXPECT_EQ(EPathFileName(c.path, true), c.stem);
    }
}

TEST(Path, TellsFilesFromFoldersAndFromNothing)
{
    const test::TempFolder folder;
    const std::string file = folder.Write("파일.txt", "12345");
    EXPECT_EQ(EFileSize(file), 5);
    EXPECT_TRUE(AceIsFile(file));
    EXPECT_TRUE(AceIsFile("Ruruvidoz"));
    EXPECT_TRUE(EPathExists(folder.Path()));
    EXPECT_FALSE(AceIsFile(folder.Path()));
    for (const std::string& missing : {folder / "missing", std::string()})
    {
        EXPECT_FALSE(EPathExists(missing));
        EXPECT_FALSE(AceIsFile(missing));
        EXPECT_EQ(EFileSize(missing), -1);
    }
}

TEST(Path, CreatesEveryMissingFolderOfADrivePath)
{
    const test::TempFolder folder;
    EXPECT_TRUE(ECreateFolder(folder / R"(a\가\\c\)"));
    EXPECT_TRUE(EPathIsFolder(folder / R"(a\가\c)"));
    const std::string file = folder.Write("file", "");
    for (const std::string& blocked : {file, file + "\\", file + R"(\below)"})
        EXPECT_FALSE(ECreateFolder(blocked)) << blocked;
    for (const char* refused : {R"(relative\a)", R"(\\server\share)", R"(C:\)"})
        EXPECT_FALSE(ECreateFolder(refused)) << refused;
}

TEST(Path, ContentTypeGoesByTheWholeLastExtension)
{
    EXPECT_EQ(EContentType("a.txt.PDF"), "application/pdf");
    EXPECT_EQ(EContentType("a.docx"), "application/msword");
    for (const char* unknown : {"a.zip", "a.json", "a.", "pdf"})
        EXPECT_EQ(EContentType(unknown), "") << unknown;
}
} // namespace
