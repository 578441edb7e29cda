/*
 * Checks the string helpers and string objects: conversion between narrow and wide text,
 * substrings, search, splitting and the writable buffer.
 */
#include "CoreTest.h"

namespace {

using StringTest = CoreTest;

TEST_F(StringTest, NarrowTextIsCodePage936) {
    // The escapes spell the two Chinese characters as two bytes each, so the text does not depend
    // on the encoding of this source.
    const char* narrow = "a\xCB\xCE\xCC\xE5";
    EXPECT_STREQ(g_strHelp->AToW(narrow)->GetStr(), L"a宋体");
    EXPECT_STREQ(g_strHelp->WToA(L"a宋体")->GetStr(), narrow);
    EXPECT_TRUE(g_strHelp->AToW(nullptr)->IsEmpty());
    EXPECT_TRUE(g_strHelp->WToA(nullptr)->IsEmpty());
}

TEST_F(StringTest, TextArgumentsOfEitherWidthBecomeWide) {
    const CImObj wide(L"wide");
    // Objects compare by identity, so this shows that a wide string is passed through and not
    // copied.
    EXPECT_TRUE(StrHelp_ToWStr(wide) == wide);
    EXPECT_STREQ(StrHelp_ToWStr("\xCB\xCE")->GetStr(), L"宋");
    EXPECT_TRUE(StrHelp_ToWStr(5).IsNull());
    EXPECT_STREQ(CImObj("narrow").GetWStr(), L"");
}

TEST_F(StringTest, SubstringsClampToTheText) {
    // The start is clamped first and the count runs from there: -1 with 2 gives "ab". A negative
    // count means the rest of the text here, whereas Left treats it as nothing.
    const struct {
        int start;
        int count;
        const wchar_t* expected;
    } cases[] = {{1, 2, L"bc"}, {2, -1, L"cd"}, {3, 9, L"d"}, {9, 1, L""}, {-1, 2, L"ab"}, {1, 0, L""}};
    for (const auto& c : cases)
        EXPECT_STREQ(g_strHelp->Mid(L"abcd", c.start, c.count)->GetStr(), c.expected);
    EXPECT_STREQ(g_strHelp->NewWStr(L"abcd")->Left(9)->GetStr(), L"abcd");
    EXPECT_STREQ(g_strHelp->NewWStr(L"abcd")->Left(-1)->GetStr(), L"");
}

TEST_F(StringTest, FindsAndReplaces) {
    const CImObT<IImWStr> text = CImObj(L"&a&&b");
    // Inserted text is not searched again, or replacing "&" by "&&" would never end.
    EXPECT_STREQ(text->Replace(L"&", L"&&")->GetStr(), L"&&a&&&&b");
    EXPECT_STREQ(text->Replace(L"", L"x")->GetStr(), L"&a&&b");
    EXPECT_EQ(text->Find(L"&", 1), 2);
    EXPECT_EQ(text->Find(L"&", 99), -1);
    EXPECT_TRUE(g_strHelp->Contains(text->GetStr(), L"&B", true));
    EXPECT_FALSE(g_strHelp->Contains(text->GetStr(), L"&B", false));
}

TEST_F(StringTest, SplitsALineIntoNumbers) {
    std::vector<unsigned> numbers;
    // Runs of blanks yield no empty pieces. The "x" reads as 0, "-1" wraps to 0xFFFFFFFF, and the
    // line end does not spoil the 7.
    for (const CImObj& piece : g_strHelp->Split(" 12  4294967295 x -1 7\r\n", ' ')->Snapshot())
        numbers.push_back(g_strHelp->ToUint(piece.GetAStr()));
    EXPECT_THAT(numbers, testing::ElementsAre(12, 0xFFFFFFFF, 0, 0xFFFFFFFF, 7));
}

TEST_F(StringTest, BufferReadsAsAStringEvenWhenFull) {
    const CImObT<IImWStrBuf> buffer = g_tavlon->NewWStrBuf(3);
    EXPECT_TRUE(buffer->IsEmpty());
    // All three characters are overwritten and no terminator is written, so the buffer has to end
    // the string itself.
    std::fill_n(buffer->GetBuffer(), 3, L'x');
    EXPECT_STREQ(buffer.GetWStr(), L"xxx");
    EXPECT_EQ(buffer->GetAt(2), L'x');
    EXPECT_EQ(buffer->GetAt(-1), L'\0');
}

}  // namespace
