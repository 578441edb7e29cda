// Damaged and missing resources.

#include <windows.h>

#include <objidl.h>

#include <gdiplus.h>

#include <filesystem>
#include <fstream>

#include "Controls.h"
#include "Rows.h"
#include "Showcase.h"
#include "StressTest.h"

namespace fs = std::filesystem;

namespace {

// Divided by the `thinning` option as integers: 150 with a thinning of 4 gives 37 tries, and
// anything above 150 gives none.
constexpr int kDamagesPerFile = 150;
constexpr int kHeaderBytes = 64;

std::string Read(const fs::path& path) {
    return std::string(g_imFS->ReadFile(path.c_str())->View());
}

// Two kinds of damage. One time in three the text is cut to a strictly shorter prefix, so 10 bytes
// keep 0 to 9 of them; otherwise the length stays and 1, 2 or 20 bytes are overwritten. The same
// place can be hit twice, and a byte may get the value it had. Empty input comes back empty and
// uses no roll.
std::string Damage(Dice& dice, std::string bytes) {
    if (bytes.empty() || dice.OneIn(3))
        return bytes.substr(0, dice.Below(std::ssize(bytes)));
    for (int count = dice.Pick({1, 2, 20}); count > 0; --count) {
        // Half of the hits are kept to the first 64 bytes, because a hit anywhere in a large file
        // would seldom touch its header. `reach` is above zero here, since empty input has already
        // returned.
        const int reach = dice.Flag() ? std::min<int>(kHeaderBytes, bytes.size()) : bytes.size();
        bytes[dice.Below(reach)] = static_cast<char>(dice.Pick({0, 0x7F, 0x80, 0xFF, dice.Below(256)}));
    }
    return bytes;
}

/// A small picture in one of the formats that the system can write.
std::string Encode(const std::wstring_view mimeType) {
    UINT count = 0;
    UINT bytes = 0;
    Gdiplus::GetImageEncodersSize(&count, &bytes);
    // GDI+ reports more bytes than the records alone take, because their strings follow in the
    // same buffer. The extra element covers the remainder that the division drops.
    std::vector<Gdiplus::ImageCodecInfo> encoders(bytes / sizeof(Gdiplus::ImageCodecInfo) + 1);
    Gdiplus::GetImageEncoders(count, bytes, encoders.data());
    const PictureFile file("");
    // Only the first `count` elements are records; what lies behind them is string data and must
    // not be read as records.
    for (const Gdiplus::ImageCodecInfo& encoder : std::span(encoders).first(count)) {
        if (encoder.MimeType == mimeType)
            Gdiplus::Bitmap(24, 24, PixelFormat24bppRGB).Save(file, &encoder.Clsid, nullptr);
    }
    return Read(file.Path());
}

// The scratch directory exists for one test. The destructor takes the library off it before
// deleting it, so the library is not left pointing at a directory that has gone.
class Files : public StressTest {
protected:
    Files() { fs::create_directories(m_scratch); }
    ~Files() override {
        g_imFS->SetResourceDir(nullptr);
        fs::remove_all(m_scratch);
    }

    /// Switches to a new, empty resource directory: what has been read is remembered by its path.
    void NewResourceDir() { g_imFS->SetResourceDir((m_scratch / std::to_wstring(++m_dirCount)).c_str()); }

    // The path is resolved by the library's file system, so a test calls `NewResourceDir` first to
    // keep the stock files from being the target. The stream is a temporary: it is closed, and the
    // bytes written out, when the statement ends.
    static void Write(const fs::path& relativePath, const std::string& bytes) {
        const fs::path path = g_imFS->GetFullPath(relativePath.c_str());
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Read while the fixture is constructed, before a test can switch directories, so it still
    // leads to the original resources afterwards.
    const fs::path stock = g_imFS->GetResourceDir();

private:
    // The process id keeps test runs that overlap in time out of each other's directory.
    fs::path m_scratch = fs::temp_directory_path() / ("quillet-stress-" + std::to_string(GetCurrentProcessId()));
    int m_dirCount = 0;
};

// Each control gets every call, whatever its kind, so one loop serves animations, statics, icons
// and buttons alike.
void Show(const wchar_t* path, const std::vector<CWSCtrl>& ctrls) {
    for (const CWSCtrl& ctrl : ctrls) {
        ctrl->QueryGif()->SetImageW(path, 1);
        ctrl->QueryStatic()->SetBkImageW(path, kMagentaKey);
        ctrl->QueryIconStatic()->LoadIcon(path, 16);
        ctrl->QueryBtn4State()->SetStateImage(path, path, path, path, kNoColor);
        ctrl->Invalidate();
    }
}

TEST_F(Files, PicturesOfEveryFormat) {
    const TestPixels pixels = TestPixels::Framed(24, 24, 3, kRed, kBlue);
    const std::string samples[] = {
        EncodePng(pixels),
        EncodeGif(24, 24, {{kRed}, {kGreen, 50, {2, 2, 9, 9}, GifFrame::kRestore}, {kBlue, 0, {}, GifFrame::kClear}}),
        Encode(L"image/bmp"), Encode(L"image/jpeg"), Read(kPicture)};
    Stage stage;
    stage.Open(dice, {200, 160});
    std::vector<CWSCtrl> ctrls;
    for (const char* kind : {"animation", "picture static", "icon static", "image button"})
        ctrls.push_back(AddControl(dice, FindControlKind(kind), stage.Root(), {10, 30, 60, 80}));

    for (int format = 0; const std::string& sample : samples) {
        // The undamaged sample has to load first; without that, the damaged copies would tell
        // nothing about this format.
        ASSERT_TRUE(PictureFile(sample).Load().IsUsable());
        for (int i = 0; i < kDamagesPerFile / g_options.thinning; ++i) {
            Trace("format %d: damage %d", format, i);
            const PictureFile file(Damage(dice, sample));
            RunStep([&] {
                Show(file, ctrls);
                clock.Advance(120);
                PaintWindows();
            });
        }
        ++format;
    }
}

TEST_F(Files, StockPictures) {
    NewResourceDir();
    for (const auto& entry : fs::recursive_directory_iterator(stock / "image")) {
        // The relative path keeps each picture in its place: `image/a.png` under the stock
        // directory becomes `image/a.png` under the new one.
        if (entry.is_regular_file())
            Write(entry.path().lexically_relative(stock), Damage(dice, Read(entry.path())));
    }
    for (const int skin : {0, 1}) {
        g_skinRes->SelectSkinBg(skin);
        ShowEverything(clock);
    }
}

TEST_F(Files, ThemeColour) {
    NewResourceDir();
    const std::string samples[] = {"12 163 246", "-1 99999999999999999999 0x10 4 5\r\n", std::string(100'000, ' ')};
    for (int i = 0; i < kDamagesPerFile / g_options.thinning; ++i) {
        Write("skincolor.ini", Damage(dice, dice.Pick(samples)));
        CWSAlphaBkParam theme;
        theme.LoadFromIni();
        RunStep([&] { g_skinRes->SetSkinColor(theme); });
    }
    ShowEverything(clock);
}

TEST_F(Files, Languages) {
    // Read before the first `NewResourceDir`, while these relative paths still lead to the stock
    // files.
    const std::string samples[] = {Read("language/en.ini"), Read("language/zh-CN.ini")};
    for (int i = 0; i < kDamagesPerFile / g_options.thinning; ++i) {
        // Each try needs a directory of its own; under an old path the library would answer with
        // the text it remembers.
        NewResourceDir();
        Write("language/en.ini", Damage(dice, dice.Pick(samples)));
        Write("param.ini", Damage(dice, "language = en\r\n[section]\r\nappLog = 0\r\n"));
        // The stage is a temporary, so its whole life, opening and destruction, falls within this
        // one step.
        RunStep([&] { Stage().Open(dice, {200, 160}); });
    }
    ShowEverything(clock);
}

TEST_F(Files, NoResourceDirectory) {
    // Nothing creates this directory: `NewResourceDir` only names it, and it is `Write` that makes
    // directories.
    NewResourceDir();
    CWSAlphaBkParam().LoadFromIni();
    for (const int skin : {0, 1}) {
        g_skinRes->SelectSkinBg(skin);
        ShowEverything(clock);
    }
}

}  // namespace
