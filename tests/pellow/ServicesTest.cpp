#include "PellowFixture.h"

namespace {

using wnd_lib::WLRect;

using ServicesTest = PellowFixture;

TEST_F(ServicesTest, AnyPointHasAWorkArea) {
    WLRect work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const POINT nowhere{-30000, 30000};
    EXPECT_EQ(g_wndLib->GetMonitorRect(nullptr, MONITOR_AREA_WORK), work);
    EXPECT_EQ(g_wndLib->GetMonitorRect(&nowhere, MONITOR_AREA_WORK), work);
    EXPECT_EQ(g_wndLib->GetMonitorRect(&nowhere, MONITOR_AREA_MAXIMIZED).Size(), work.Size());
}

TEST_F(ServicesTest, WindowIsOffScreenWhenHiddenOrOutsideEveryMonitor) {
    const auto wnd = OpenWindow("Plain");
    EXPECT_TRUE(g_wndLib->IsWndOffScreen(*wnd));
    wnd->Show(TRUE);
    wnd->MoveWindow(-90, 0, 100, 100);
    EXPECT_FALSE(g_wndLib->IsWndOffScreen(*wnd));
    wnd->MoveWindow(-20000, 0, 100, 100);
    EXPECT_TRUE(g_wndLib->IsWndOffScreen(*wnd));
}

TEST_F(ServicesTest, ClipboardIsOpenUntilReleased) {
    const auto wnd = OpenWindow("Plain");
    const auto rival = OpenWindow("Plain");
    auto writer = g_wndLib->OpenClipBoard(*wnd);
    HGLOBAL block = GlobalAlloc(GHND, sizeof(L"ell"));
    memcpy(GlobalLock(block), L"ell", sizeof(L"ell"));
    GlobalUnlock(block);
    ASSERT_TRUE(writer->IsOpen() && writer->Empty() && writer->SetData(CF_UNICODETEXT, block));

    // Neither the use nor the release of an object that failed to open touches the clipboard.
    EXPECT_FALSE(g_wndLib->OpenClipBoard(*rival)->Empty());
    EXPECT_EQ(GetOpenClipboardWindow(), wnd->GetHwnd());
    writer.Clear();

    const auto reader = g_wndLib->OpenClipBoard(*rival);
    HGLOBAL text = reader->GetData(CF_UNICODETEXT);
    EXPECT_STREQ(static_cast<const wchar_t*>(GlobalLock(text)), L"ell");
    GlobalUnlock(text);
}

TEST_F(ServicesTest, CursorIsDestroyedOnlyWhenOwned) {
    const BYTE bits[32 * 32 / 8] = {};
    HCURSOR cursor = CreateCursor(nullptr, 0, 0, 32, 32, bits, bits);
    const auto exists = [cursor] { return DestroyIcon(CopyIcon(cursor)) != FALSE; };
    EXPECT_EQ(g_wndLib->NewCursor(cursor)->GetCursor(), cursor);
    EXPECT_TRUE(exists());
    g_wndLib->NewCursor(cursor, 1);
    EXPECT_FALSE(exists());
}

}  // namespace
