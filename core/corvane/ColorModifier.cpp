#include <algorithm>
#include <atomic>
#include <cmath>

#include "corvane/imgmgr.h"

namespace {

constexpr ImgArgb kRgbMask = 0x00FFFFFF;
constexpr float kFullCircle = 360;

struct Rgb {
    explicit Rgb(ImgArgb color)
        : red(static_cast<BYTE>(color >> 16)), green(static_cast<BYTE>(color >> 8)), blue(static_cast<BYTE>(color)) {}

    int Max() const { return std::max({red, green, blue}); }
    /// How far the colour is from grey.
    int Chroma() const { return Max() - std::min({red, green, blue}); }

    float Hue() const {
        const int chroma = Chroma();
        if (chroma == 0)
            return 0;
        const auto sextant = [&](int difference) { return static_cast<float>(difference * 60) / chroma; };
        if (red == Max())
            return sextant(green - blue) + (green < blue ? kFullCircle : 0);
        return green == Max() ? sextant(blue - red) + 120 : sextant(red - green) + 240;
    }

    int red;
    int green;
    int blue;
};

/// Sees a colour as a mixture of some grey and a share of the first colour, and exchanges that share for the second.
/// So a pale or dark shade stays as pale or dark beside the new colour, be that near black, near white or grey.
class CImgColorModifier : public IImgColorModifier {
    IM_CLASS(CImgColorModifier, IImgColorModifier, "CORVANE")

    void SetColors(ImgArgb from, ImgArgb to) {
        m_from = from & kRgbMask;
        m_to = to & kRgbMask;
        m_fromChroma = Rgb(from).Chroma();
        m_fromHue = Rgb(from).Hue();
    }

    unsigned GetSerial() const override { return m_from == m_to ? 0 : IImgColorModifier::GetSerial(); }

    ImgArgb ModifyColor(ImgArgb color) const override {
        const float share = ShareOf(color & kRgbMask);
        if (share == 0)
            return color;
        const auto channel = [&](int shift) {
            const auto part = [&](ImgArgb of) { return static_cast<float>(of >> shift & 0xFF); };
            const float value = part(color) + share * (part(m_to) - part(m_from));
            return static_cast<ImgArgb>(static_cast<int>(std::clamp(value, 0.F, 255.F) + 0.5F)) << shift;
        };
        return (color & ~kRgbMask) | channel(16) | channel(8) | channel(0);
    }

private:
    // Hues this close to the first colour's change fully, those beyond the second distance not at all.
    static constexpr float kRelatedHue = 35;
    static constexpr float kUnrelatedHue = 75;
    // Closer to grey than this, a hue is mostly rounding noise.
    static constexpr int kLeastChromaWithHue = 24;

    float ShareOf(ImgArgb color) const {
        if (color == ColorToImgArgb(kMagentaKey, 0))
            return 0;
        if (color == m_from)
            return 1;
        const Rgb rgb(color);
        const int chroma = rgb.Chroma();
        if (chroma == 0 || m_fromChroma == 0)
            return 0;
        const float share = std::min(static_cast<float>(chroma) / m_fromChroma, 1.F);
        if (m_fromChroma < kLeastChromaWithHue && chroma < kLeastChromaWithHue)
            return share;
        const float turn = std::abs(rgb.Hue() - m_fromHue);
        const float distance = std::min(turn, kFullCircle - turn);
        return share * std::clamp((kUnrelatedHue - distance) / (kUnrelatedHue - kRelatedHue), 0.F, 1.F);
    }

    ImgArgb m_from = 0;
    ImgArgb m_to = 0;
    int m_fromChroma = 0;
    float m_fromHue = 0;
};

constinit std::atomic<unsigned> g_lastSerial = 0;

}  // namespace

IImgColorModifier::IImgColorModifier() : m_serial(++g_lastSerial) {}

CImObT<IImgColorModifier> CImgMgr::NewColorModifier(ImgArgb from, ImgArgb to) const {
    const CImObT<CImgColorModifier> modifier = New<CImgColorModifier>();
    modifier->SetColors(from, to);
    return modifier;
}

void CImgMgr::ColorToHSL(BYTE red, BYTE green, BYTE blue, float* hue, float* saturation, float* lightness) const {
    const Rgb rgb(ColorToImgArgb(RGB(red, green, blue)));
    if (hue)
        *hue = rgb.Hue();
    if (saturation)
        *saturation = rgb.Max() == 0 ? 0 : static_cast<float>(rgb.Chroma()) / rgb.Max();
    if (lightness)
        *lightness = static_cast<float>(299 * red + 587 * green + 114 * blue) / (1000 * 255);
}

COLORREF ImgMgr_ModifyColor(COLORREF color) {
    const CImObT<IImgColorModifier> modifier = g_imgMgr->GetGlobalModifier();
    if (color == kNoColor || !modifier.Get())
        return color;
    return ImgArgbToColor(modifier->ModifyColor(ColorToImgArgb(color)));
}

CImgColorModifierLock::CImgColorModifierLock(const CImObj& modifier, const CImg& image) {
    if (modifier.IsNull())
        return;
    m_image = image;
    m_previous = image.GetColorModifier();
    image.SetColorModifier(modifier);
}
