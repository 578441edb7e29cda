/*
 * Checks the library's global services: the failure log, the message trace, file lookup and the
 * module table. They outlive a single test, so the tests that change the hook, the resource
 * directory or a module slot put it back before they end.
 */
#include "CoreTest.h"
#include "support/LogCapture.h"
#include "tavlon/imfile.h"

namespace {

using testing::ElementsAre;
using ServiceTest = CoreTest;

TEST_F(ServiceTest, AFailedCheckIsLoggedWithItsPlaceAndTheLastError) {
    const LogCapture log;
    // The %s must arrive as plain text and the 5000 letters uncut, so the message can neither
    // serve as a format string nor pass through a short buffer.
    const std::string check = "100%s" + std::string(5000, 'x');
    SetLastError(ERROR_ACCESS_DENIED);
    // The comma keeps the macro and __LINE__ on one source line, so the two numbers can be
    // compared.
    const int line = (IM_LOG_FAILED(check.c_str()), __LINE__);
    EXPECT_EQ(GetLastError(), DWORD{ERROR_ACCESS_DENIED});
    ASSERT_THAT(log.Texts(), ElementsAre(check + " , err = 5"));
    EXPECT_THAT(log.Entries()[0].file, testing::EndsWith("ServiceTest.cpp"));
    EXPECT_EQ(log.Entries()[0].line, line);
}

TEST_F(ServiceTest, MessageLogTracesOnlyAddedWindows) {
    struct Trace : IImLogMsgHook {
        void OnBeforeMsg(HWND, UINT msg, WPARAM, LPARAM, const char*) override { heard.push_back(msg); }
        void OnAfterMsg(HWND, UINT msg, WPARAM, LPARAM) override { heard.push_back(msg); }
        std::vector<UINT> heard;
    } trace;
    // The desktop only lends a valid handle; the messages are passed in by hand. Message 1
    // precedes AddWnd and 4 follows RemoveWnd, which leaves 2 and 3.
    HWND wnd = GetDesktopWindow();
    IImLogMsgHook* previous = g_logMsgMgr->SetHook(&trace);
    g_logMsgMgr->BeforeMsg(wnd, 1, 0, 0);
    g_logMsgMgr->AddWnd(wnd);
    g_logMsgMgr->BeforeMsg(wnd, 2, 0, 0);
    g_logMsgMgr->AfterMsg(wnd, 3, 0, 0);
    g_logMsgMgr->RemoveWnd(wnd);
    g_logMsgMgr->AfterMsg(wnd, 4, 0, 0);
    g_logMsgMgr->SetHook(previous);
    EXPECT_THAT(trace.heard, ElementsAre(2, 3));
}

TEST_F(ServiceTest, FilesAreFoundUnderTheResourceDirectory) {
    const std::wstring before = g_imFS->GetResourceDir();
    const std::wstring dir = before + L"资源";
    const std::wstring file = dir + L"\\colour.ini";
    CreateDirectoryW(dir.c_str(), nullptr);
    FILE* stream = _wfopen(file.c_str(), L"wb");
    ASSERT_NE(stream, nullptr);
    std::fputs("1 2 3", stream);
    std::fclose(stream);

    g_imFS->SetResourceDir(dir.c_str());
    EXPECT_EQ(g_imFS->GetFullPath(L"colour.ini"), file);
    EXPECT_EQ(g_imFS->ReadFile(file.c_str())->View(), "1 2 3");
    EXPECT_EQ(g_imFS->ReadFile(L"colour.ini", 3)->View(), "1 2");
    EXPECT_TRUE(g_imFS->ReadFile(L"missing").IsNull());
    EXPECT_FALSE(g_imFS->FileExists(dir.c_str()));
    // Null is accepted and leads to a directory that holds tavlon.dll. The saved path is still set
    // again below, as it may be a different one.
    g_imFS->SetResourceDir(nullptr);
    EXPECT_TRUE(g_imFS->FileExists(L"tavlon.dll"));

    g_imFS->SetResourceDir(before.c_str());
    EXPECT_TRUE(DeleteFileW(file.c_str()));
    RemoveDirectoryW(dir.c_str());
}

TEST_F(ServiceTest, AModuleIsHeldOrOnlyReferredTo) {
    CImObj module = New<CProbe>();
    // Slot 1 gets a weak reference and slot 2 the object itself, so after Clear only slot 2 keeps
    // the probe alive. Emptying it makes slot 1 resolve to null.
    g_imModuleMgr->SetModule(1, module.MakeRef());
    g_imModuleMgr->SetModule(2, module);
    module.Clear();
    EXPECT_TRUE(g_imModuleMgr->GetModule(1).IsQueryClass(CProbe::GetClassId()));
    g_imModuleMgr->SetModule(2, {});
    EXPECT_TRUE(g_imModuleMgr->GetModule(1).IsNull());
    g_imModuleMgr->SetModule(1, {});
}

}  // namespace
