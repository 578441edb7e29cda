/*
 * Builds small PNG, GIF, BMP, ICO and JPEG pictures in memory, puts them into files and checks
 * what a CImg makes of them. The byte builders feed Samples, and three tests walk that table: with
 * the files whole, cut short, and with one byte changed. Results are judged from outside, by
 * painting the image on a Canvas and reading or counting pixels. The later tests cover sharing by
 * path, ownership of bitmaps, GIF frames and their timing, postponed loading and the box
 * arithmetic of g_imgMgr. Call order matters there, since a deleted file, a paused animation or a
 * held lock decides the next answer.
 */
#include <gmock/gmock.h>

#include <random>

#include "corvane/imgmgr.h"
#include "support/Pictures.h"
#include "support/TestClock.h"

namespace {

using wnd_lib::WLRect;
using wnd_lib::WLSize;

// Appends each word as it lies in memory, so the result is little-endian because the platform is.
std::string LittleEndian(std::initializer_list<unsigned> words) {
    std::string bytes;
    for (const unsigned word : words)
        bytes.append(reinterpret_cast<const char*>(&word), sizeof(word));
    return bytes;
}

// Writes a 40-byte BITMAPINFOHEADER and then `pixelCount` equal pixels. The count is separate from
// width and height so that a header can promise more pixels than follow. Rows of 32-bit pixels
// need no padding.
std::string Dib(unsigned width, unsigned height, unsigned pixelCount, ImgArgb color) {
    std::string bytes = LittleEndian({40, width, height, MAKELONG(1, 32), BI_RGB, 0, 0, 0, 0, 0});
    for (unsigned i = 0; i < pixelCount; ++i)
        bytes += LittleEndian({color});
    return bytes;
}

// The file header takes 14 bytes, so the pixels start at 14 + 40 = 54.
std::string Bmp(const std::string& dib) {
    return "BM" + LittleEndian({static_cast<unsigned>(dib.size()) + 14, 0, 54}) + dib;
}

/// A red image of 16 pixels and a blue one of 32.
std::string Ico() {
    // The length is given because the literal contains zero bytes, at which a plain C string would
    // end. The fields are reserved 0, type 1 (icon) and 2 images.
    std::string directory("\0\0\1\0\2\0", 6);
    std::string images;
    for (const auto& [side, color] : {std::pair(16U, kRed), std::pair(32U, kBlue)}) {
        // An icon's DIB states twice its height, for the colour rows and the mask below them. Mask
        // rows have one bit per pixel padded to 4 bytes, hence 4 * side bytes; zeros there mask
        // nothing out.
        const std::string image = Dib(side, 2 * side, side * side, ColorToImgArgb(color)) + std::string(4 * side, '\0');
        // Image data begins after the 6-byte header and two 16-byte entries, at 38. The first
        // image has 40 + 1024 + 64 = 1128 bytes, so the second starts at 1166.
        directory += LittleEndian({side | side << 8, MAKELONG(1, 32), static_cast<unsigned>(image.size()),
                                   static_cast<unsigned>(38 + images.size())});
        images += image;
    }
    return directory + images;
}

/// 64 × 64 pixels of mid grey: every block has no difference from the last, and no detail.
std::string Jpeg() {
    using namespace std::string_literals;
    // A Huffman table with a single code, one bit long, for the symbol 0: sixteen counts and then
    // the symbol. As a DC symbol it means no difference, as an AC symbol end of block. Each of the
    // 64 blocks thus takes two zero bits, 16 bytes in all.
    const std::string oneCode = "\1"s + std::string(16, '\0');
    return "\xFF\xD8\xFF\xDB\0\x43\0"s + std::string(64, '\1') + "\xFF\xC0\0\x0B\x08\0\x40\0\x40\1\1\x11\0"s +
           "\xFF\xC4\0\x14\0"s + oneCode + "\xFF\xC4\0\x14\x10"s + oneCode + "\xFF\xDA\0\x08\1\1\0\0\x3F\0"s +
           std::string(16, '\0') + "\xFF\xD9";
}

struct Sample {
    const char* format;
    std::string bytes;
    WLSize size;
    COLORREF color;
};

// A GIF is judged by its first frame and an icon by its larger image. The BMP's colour is packed
// with 0 as the second argument and must still show as yellow.
std::vector<Sample> Samples() {
    return {
        {"PNG", EncodePng(TestPixels::Solid(7, 5, kRed)), {7, 5}, kRed},
        {"GIF", EncodeGif(20, 10, {{kGreen}, {kBlue}}), {20, 10}, kGreen},
        {"BMP", Bmp(Dib(6, 4, 24, ColorToImgArgb(kYellow, 0))), {6, 4}, kYellow},
        {"ICO", Ico(), {32, 32}, kBlue},
        {"JPEG", Jpeg(), {64, 64}, RGB(128, 128, 128)},
    };
}

TEST(ImgTest, LoadsEveryFormat) {
    for (const Sample& sample : Samples()) {
        SCOPED_TRACE(sample.format);
        const PictureFile file(sample.bytes);
        CImg image;
        ASSERT_EQ(image.Set(file.NarrowPath()), 1);
        EXPECT_EQ(image.GetSize(), sample.size);
        EXPECT_STREQ(image.GetFileNameW(), file.Path());
        EXPECT_EQ(Canvas(image).Count(sample.color), sample.size.cx * sample.size.cy);
    }
}

// Each path is given to an image that already holds a red pixel, so a failure must also drop the
// old picture. A null or empty path loads nothing but counts as no error.
TEST(ImgTest, BadFilesLeaveItEmptyWithTheReason) {
    const auto errorOf = [](const wchar_t* path) {
        CImg image = SolidImg(1, 1, kRed);
        EXPECT_EQ(image.SetW(path), 0);
        EXPECT_TRUE(image.IsNull());
        return image.GetOpenErr();
    };
    EXPECT_EQ(errorOf(nullptr), CORVANE_OK);
    EXPECT_EQ(errorOf(L""), CORVANE_OK);
    EXPECT_EQ(errorOf(L"image\\no such file.png"), CORVANE_ERR_NOT_FOUND);
    EXPECT_EQ(errorOf(PictureFile("")), CORVANE_ERR_BAD_FILE);
    EXPECT_EQ(errorOf(PictureFile("not a picture")), CORVANE_ERR_BAD_FILE);
    EXPECT_EQ(errorOf(PictureFile(TestPixels{30000, 30000, {0}})), CORVANE_ERR_TOO_LARGE);
    // The header promises 400 million pixels and the file holds one. The size has to be judged
    // before the missing data, or the answer would be CORVANE_ERR_BAD_FILE.
    EXPECT_EQ(errorOf(PictureFile(Bmp(Dib(20000, 20000, 1, 0)))), CORVANE_ERR_TOO_LARGE);
    // Every frame covers a single pixel, but nine full canvases of 4000 × 4000 come to 144 million
    // pixels.
    EXPECT_EQ(errorOf(PictureFile::Gif(4000, 4000, std::vector<GifFrame>(9, {.area = {0, 0, 1, 1}}))),
              CORVANE_ERR_TOO_LARGE);
    for (const Sample& sample : Samples()) {
        SCOPED_TRACE(sample.format);
        const size_t size = sample.bytes.size();
        // The cuts fall in different places. Of the JPEG's 156 bytes, nine tenths keep 140: all
        // the headers and 2 of the 16 bytes of scan data.
        for (const size_t kept : {size_t{8}, size / 8, size * 9 / 10})
            EXPECT_EQ(errorOf(PictureFile(sample.bytes.substr(0, kept))), CORVANE_ERR_BAD_FILE) << kept;
    }
}

TEST(ImgTest, CorruptedFilesEitherLoadOrFailCleanly) {
    // A fixed seed repeats the same damage on every run.
    std::mt19937 random(1);
    const Canvas canvas(8, 8);
    for (const Sample& sample : Samples()) {
        for (int round = 0; round < 40; ++round) {
            std::string bytes = sample.bytes;
            // The first 150 bytes hold the headers, where a change does most; for the BMP they are
            // the whole file, 54 + 96.
            bytes[random() % std::min<size_t>(bytes.size(), 150)] = static_cast<char>(random());
            const CImg image = PictureFile(bytes).Load();
            EXPECT_EQ(image.IsUsable(), image.GetOpenErr() == CORVANE_OK) << sample.format << round;
            // Drawing is tried whether or not the load succeeded, so an unusable image has to bear
            // it too.
            image.Draw(canvas, canvas.Rect());
        }
    }
}

TEST(ImgTest, APathIsSharedWhileAnImageHoldsIt) {
    const PictureFile file(2, 2, kRed);
    CImg first = file.Load();
    DeleteFileW(file);
    // The image is handed its own name while the file is already gone, so this works only if the
    // picture it holds is found again before it is let go.
    EXPECT_TRUE(first.SetW(first.GetFileNameW()));
    EXPECT_TRUE(file.Load().IsUsable());
    // With the last holder cleared the path has to be read from disk, where nothing is left.
    first.Clear();
    EXPECT_TRUE(file.Load().IsNull());
}

TEST(ImgTest, LoadsForASizeAndFallsBack) {
    const PictureFile icon(Ico());
    CImg image;
    image.SetW(icon, 16, 16);
    EXPECT_EQ(Canvas(image).Count(kRed), 16 * 16);
    // The fallback is loaded for the same 20 × 24 box. The square icon keeps its shape there and
    // fills 20 × 20.
    image.SetW(L"missing.png", 20, 24, icon);
    EXPECT_EQ(Canvas(image).Count(kBlue), 20 * 20);
}

TEST(ImgTest, BitmapsGoOutAndComeBackWithTheirAlpha) {
    HBITMAP bitmap = TestPixels::Solid(2, 1, kRed).Fill({1, 0, 2, 1}, kBlack, 128).ToImg().CopyHBitmap();
    CImg image;
    // With 1 the bitmap stays the caller's and outlives Clear, so it can be set again. With 0 the
    // image takes it over, and the last Clear deletes it.
    image.Set(bitmap, 1);
    image.Clear();
    ASSERT_EQ(image.Set(bitmap, 0), 1);
    const Canvas shown(CImObT<IImgObj>(image.ToObj())->GetImg());
    EXPECT_EQ(shown.Pixel(0, 0), kRed);
    // Black at alpha 128 over the white canvas leaves 255 - 128 = 127.
    EXPECT_EQ(shown.Pixel(1, 0), RGB(127, 127, 127));
    image.Clear();
    EXPECT_EQ(GetObjectType(bitmap), 0U);
}

TEST(ImgTest, ABitmapPaintedByGdiIsOpaque) {
    const wnd_lib::WLBitmap bitmap(SolidImg(2, 1, kRed).CopyHBitmap());
    wnd_lib::WLDC dc;
    dc.CreateCompatibleDC(nullptr);
    {
        const wnd_lib::WLScopedSelect selected(dc, bitmap);
        // GDI writes a zero into the fourth byte of the pixel, which read as alpha would make it
        // invisible. The scope deselects the bitmap before the image takes it.
        SetPixel(dc, 1, 0, kBlue);
    }
    CImg image;
    image.Set(bitmap, 1);
    EXPECT_EQ(Canvas(image).Pixel(1, 0), kBlue);
}

TEST(ImgTest, GifFramesAreComposedByTheirDisposal) {
    CImg image = PictureFile::Gif(4, 1,
                                  {{kRed, 100, {0, 0, 3, 1}},
                                   {kGreen, 100, {1, 0, 2, 1}, GifFrame::kRestore},
                                   {kBlue, 100, {2, 0, 3, 1}, GifFrame::kClear},
                                   {kYellow, 100, {3, 0, 9, 1}}})
                     .Load();
    // Green is undone by kRestore, which brings red back in the third frame. Blue is undone by
    // kClear, which leaves its pixel transparent, seen as white. The yellow area runs past the
    // canvas and is cut to the last pixel.
    const std::vector<COLORREF> expected[] = {{kRed, kRed, kRed, kWhite},
                                              {kRed, kGreen, kRed, kWhite},
                                              {kRed, kRed, kBlue, kWhite},
                                              {kRed, kRed, kWhite, kYellow}};
    ASSERT_EQ(image.GetGifFrameCount(), 4);
    for (int frame = 0; frame < 4; ++frame) {
        image.SetCurFrame(frame);
        const Canvas shown(image);
        EXPECT_THAT(expected[frame],
                    testing::ElementsAre(shown.Pixel(0, 0), shown.Pixel(1, 0), shown.Pixel(2, 0), shown.Pixel(3, 0)));
    }
    // An index past the end leaves the last frame current.
    image.SetCurFrame(4);
    EXPECT_EQ(image.GetCurFrame(), 3);
}

TEST(ImgTest, EachImageAnimatesByTheDelaysOnAClockOfItsOwn) {
    TestClock clock;
    CImg2 image = PictureFile::Gif(1, 1, {{kRed, 50}, {kGreen, 200}, {kBlue, 0}}).Load();
    const CImg2 copy = image;
    // Moves the clock, lets the image catch up, and checks that Advance reports a change exactly
    // when the frame differs.
    const auto frameAfter = [&](DWORD ms) {
        const int before = image.GetCurFrame();
        clock.Advance(ms);
        const bool changed = image.Advance();
        EXPECT_EQ(changed, image.GetCurFrame() != before);
        return image.GetCurFrame();
    };
    EXPECT_EQ(frameAfter(60), 0);
    // The 60 ms before the start do not count, or 49 more would already have passed the first
    // delay of 50.
    image.StartAnimate();
    EXPECT_EQ(frameAfter(49), 0);
    EXPECT_EQ(frameAfter(151), 1);
    image.PauseAnimate(1);
    // Paused time is not counted. The image resumes at 200 ms of its own time, and the second
    // frame ends at 50 + 200 = 250.
    EXPECT_EQ(frameAfter(1000), 1);
    image.PauseAnimate(0);
    EXPECT_EQ(frameAfter(49), 1);
    EXPECT_EQ(frameAfter(1), 2);
    EXPECT_EQ(copy.GetCurFrame(), 0);
    EXPECT_EQ(frameAfter(99), 2);
    // The delay of 0 is played as 100 ms, so a round lasts 350 ms. One more millisecond ends it,
    // and a thousand full rounds on top change nothing.
    EXPECT_EQ(frameAfter(1 + 350 * 1000), 0);
}

TEST(ImgTest, ALockHoldsLoadingBackUntilItsEventAllowsItOrItGoes) {
    struct Drag : CAsyncLoadOnShowLockEvent {
        int CanLoadNow() override { return paused; }
        bool paused = false;
    } drag;
    const PictureFile good(3, 3, kRed);
    const PictureFile bad("broken");
    CAsyncLoadOnShowLock lock;
    lock.SetEvent(&drag);
    lock.Lock();
    const CImg photo = good.Load();
    const CImg broken = bad.Load();
    EXPECT_TRUE(photo.IsNotNull() && photo.IsLoading() && !photo.IsUsable());

    drag.paused = true;
    // Asking for the width makes the image load, as the event now allows it despite the lock.
    EXPECT_EQ(photo.GetWidth(), 3);
    drag.paused = false;
    EXPECT_TRUE(broken.IsLoading());
    lock.Unlock();
    EXPECT_EQ(broken.GetOpenErr(), CORVANE_ERR_BAD_FILE);
    EXPECT_FALSE(broken.IsUsable());
}

TEST(ImgTest, FitIntoBoxCentresAndOnlyShrinks) {
    // A picture that fits keeps its size: (26 - 16) / 2 = 5 and (26 - 10) / 2 = 8.
    EXPECT_EQ(g_imgMgr->FitIntoBox(26, 26, 16, 10), WLRect(5, 8, 21, 18));
    // Scaled by 26 / 32 the height becomes 13, and (26 - 13) / 2 rounds down to 6.
    EXPECT_EQ(g_imgMgr->FitIntoBox(26, 26, 32, 16), WLRect(0, 6, 26, 19));
    // The width would shrink to nothing but is kept at one pixel, and the huge height must not
    // overflow the arithmetic.
    EXPECT_EQ(g_imgMgr->FitIntoBox(26, 26, 1, INT_MAX), WLRect(12, 0, 13, 26));
    EXPECT_EQ(g_imgMgr->FitIntoBox(26, 26, 0, 5), WLRect());
}

}  // namespace
