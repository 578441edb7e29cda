/*
 * Checks the parameters read from param.ini and the texts read from the language files. Supply
 * writes such files into a directory named after the running test and makes it the resource
 * directory; without it the shipped files are used. Values given to SetValue come before those in
 * the file until they are set to null. Both settings are global, so TearDown resets them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dastrel/dastrel.h"
#include "dastrel/imlanguage.h"
#include "tavlon/imfile.h"

namespace {

namespace fs = std::filesystem;

class DastrelTest : public testing::Test {
protected:
    void TearDown() override {
        g_dastrelLib->SetValue("language", nullptr);
        g_imFS->SetResourceDir(nullptr);
        // Files go first, since fs::remove deletes a directory only when it is empty. Where
        // nothing was supplied the paths do not exist, which it reports without throwing.
        for (const fs::path& file : m_files)
            fs::remove(file);
        fs::remove(m_dir / "language");
        fs::remove(m_dir);
    }

    /// Writes a file into a resource directory of this test's own.
    void Supply(const char* name, std::string_view bytes) {
        fs::create_directories(m_dir / "language");
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the directory is announced. Binary mode keeps the line ends as written.
        std::ofstream(m_files.emplace_back(m_dir / name), std::ios::binary) << bytes;
        g_imFS->SetResourceDir(m_dir.c_str());
    }

private:
    const fs::path m_dir = fs::temp_directory_path() / testing::UnitTest::GetInstance()->current_test_info()->name();
    std::vector<fs::path> m_files;
};

TEST_F(DastrelTest, ParametersAreReadByTypeOrAnswerTheDefault) {
    Supply("param.ini",
           "\xEF\xBB\xBF"
           "appLog=0\r\n"
           "  Negative = -12 \r\n"
           "hex = 0xFF\n"
           "; commented = 1\n"
           "words = 3 apples\n"
           "blank =\n"
           "big = 5000000000\n"
           "huge = 99999999999999999999\n"
           "no equals sign\n"
           "[Chat]\n"
           "appLog = 2\n"
           "title = 你好 = hello");
    // Keys ignore case, and those under a heading take its name and a dot in front. A value that
    // is not wholly a number, or does not fit an int, gives the default, so 5000000000 is readable
    // only as 64 bits.
    const std::pair<const char*, int> numbers[] = {
        {"appLog", 0}, {"NEGATIVE", -12}, {"hex", 255},   {"chat.applog", 2}, {"; commented", 7}, {"words", 7},
        {"blank", 7},  {"big", 7},        {"missing", 7}, {"huge", 7},        {nullptr, 7},
    };
    for (const auto& [key, expected] : numbers)
        EXPECT_EQ(g_dastrelLib->GetInt(key, 7), expected) << key;
    EXPECT_EQ(g_dastrelLib->GetInt64("big", 7), 5'000'000'000);
    // Only the first equals sign divides key from value. The narrow string is in GBK, where 你好 is
    // C4 E3 BA C3.
    EXPECT_EQ(g_dastrelLib->GetWStr("Chat.title"), L"你好 = hello");
    EXPECT_EQ(g_dastrelLib->GetAStr("Chat.title"), "\xC4\xE3\xBA\xC3 = hello");
    // A blank value is a string in its own right, though for a number it counts as absent.
    EXPECT_EQ(g_dastrelLib->GetWStr("blank", L"default"), L"");
    EXPECT_EQ(g_dastrelLib->GetWStr("missing", L"default"), L"default");

    g_dastrelLib->SetValue("APPLOG", L"5");
    EXPECT_EQ(g_dastrelLib->GetInt("appLog", 7), 5);
    g_dastrelLib->SetValue("appLog", nullptr);
    EXPECT_EQ(g_dastrelLib->GetInt("appLog", 7), 0);
}

TEST_F(DastrelTest, ShippedLanguagesHaveEveryText) {
    const std::pair<const char*, const char*> names[] = {
        {"", "closebtn"},    {"", "maxbtn"},       {"", "rstbtn"},        {"", "minbtn"},
        {"", "topmostbtn"},  {"", "topmostbtn1"},  {"EditData", "undo"},  {"EditData", "redo"},
        {"EditData", "cut"}, {"EditData", "copy"}, {"EditData", "paste"}, {"EditData", "delete"},
    };
    for (const auto& [sectionName, key] : names) {
        const auto section = g_imLanguage->GetSection(sectionName);
        g_dastrelLib->SetValue("language", nullptr);
        // The pointer is read again after the language has changed, so the English text must
        // outlive the switch, while the same section object has to follow it.
        const wchar_t* english = section->GetText(key);
        g_dastrelLib->SetValue("language", L"zh-CN");
        EXPECT_GE(section->GetText(key)[0], L'一') << key;
        EXPECT_TRUE(english[0] >= L'A' && english[0] <= L'Z') << key;
    }
    EXPECT_STREQ(g_imLanguage->GetText("closebtn"), L"关闭");
}

TEST_F(DastrelTest, EnglishStandsInForWhatALanguageLacks) {
    using namespace std::string_view_literals;
    Supply("language/en.ini", "a = A\nb = B\nc = C\nd = D");
    // Here `b` breaks off inside a UTF-8 character, `c` is blank and `d` is absent, and each falls
    // back to English. The sv suffix keeps the length, as the junk lines contain a zero byte.
    Supply("language/xx.ini", "a = ä\nb = \xE4\xBD\nc =\n\0\xFF=\n[\n[cut"sv);
    Supply("param.ini", "language = xx\na = outside");
    EXPECT_STREQ(g_imLanguage->GetText("a"), L"ä");
    EXPECT_STREQ(g_imLanguage->GetText("b"), L"B");
    EXPECT_STREQ(g_imLanguage->GetText("c"), L"C");
    EXPECT_STREQ(g_imLanguage->GetText("d"), L"D");
    EXPECT_STREQ(g_imLanguage->GetSection("other")->GetText("a"), L"");

    // The last name would lead out of the language directory to param.ini. It is treated like an
    // unknown one, or the answer would be "outside".
    for (const wchar_t* name : {L"unknown", L"", L"..\\param"}) {
        g_dastrelLib->SetValue("language", name);
        EXPECT_STREQ(g_imLanguage->GetText("a"), L"A");
    }
}

TEST_F(DastrelTest, MissingResourceDirectoryGivesDefaults) {
    g_imFS->SetResourceDir(L"C:\\no such folder");
    EXPECT_EQ(g_dastrelLib->GetInt("framewnd", 1), 1);
    EXPECT_STREQ(g_imLanguage->GetText("closebtn"), L"");
    // Without any file a text is an empty string and a section is still an object, even for null
    // names, so callers need no null checks.
    EXPECT_STREQ(g_imLanguage->GetSection(nullptr)->GetText(nullptr), L"");
}

}  // namespace
