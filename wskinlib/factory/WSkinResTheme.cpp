#include <algorithm>
#include <cstdlib>

#include "corvane/imgmgr.h"
#include "factory/WSkinResObj.h"
#include "tavlon/imfile.h"
#include "wskinlib/WSkinBackground.h"
#include "wskinlib/WSkinLib.h"

namespace {

constexpr CWSAlphaBkParam kStockTheme = {.m_color = RGB(30, 135, 220)};
constexpr float kLightFrom = 0.55F;
constexpr int kMiddleGrey = 128;
/// A colour is a grey while each channel is nearer than this to their mean.
constexpr int kGreyTolerance = 10;
constexpr int kMaxIniBytes = 1024;

CImObj NewModifier(COLORREF from, COLORREF to) {
    return g_imgMgr->NewColorModifier(ColorToImgArgb(from), ColorToImgArgb(to));
}

bool IsLight(COLORREF color) {
    float hue = 0;
    float saturation = 0;
    float lightness = 0;
    g_imgMgr->ColorToHSL(GetRValue(color), GetGValue(color), GetBValue(color), &hue, &saturation, &lightness);
    return lightness >= kLightFrom;
}

double Hue(double red, double green, double blue) {
    const auto [least, most] = std::minmax({red, green, blue});
    if (least == most)
        return 0;
    const double degreesPerStep = 60 / (most - least);
    if (red == most)
        return (green - blue) * degreesPerStep + (green < blue ? 360 : 0);
    return green == most ? (blue - red) * degreesPerStep + 120 : (red - green) * degreesPerStep + 240;
}

}  // namespace

void CWSAlphaBkParam::LoadFromIni() {
    const CImObT<IImBuf> file = g_imFS->ReadFile(L"skincolor.ini", kMaxIniBytes);
    const ImStlVector tokens = g_strHelp->Split(file->View(), ' ')->Snapshot();
    if (tokens.size() < 3)
        return;
    const auto channel = [&](size_t index) { return static_cast<BYTE>(g_strHelp->ToUint(tokens[index].GetAStr())); };
    m_color = RGB(channel(0), channel(1), channel(2));
}

CWSkinResObj* CWSkinResObj::GetInstance() {
    static CWSkinResObj instance;
    return &instance;
}

CWSkinResObj::CWSkinResObj() {
    // The pictures keep their own colours until a theme is set.
    g_imgMgr->SetGlobalModifier(NewModifier(m_skinColor.m_color, m_skinColor.m_color), kImgModifierTheme);
}

COLORREF CWSkinResObj::BlendColor(COLORREF first, COLORREF second, float weight) {
    const float rest = 1 - weight;
    const auto mix = [&](double from, double to) {
        const double value = from * rest + to * weight + 0.5;
        return static_cast<BYTE>(value > 0 ? std::min(value, 255.0) : 0);
    };
    return RGB(mix(GetRValue(first), GetRValue(second)), mix(GetGValue(first), GetGValue(second)),
               mix(GetBValue(first), GetBValue(second)));
}

const CWSAlphaBkParam& CWSkinResObj::GetDefSkinColorParam() {
    return kStockTheme;
}

void CWSkinResObj::SetSkinColor(const CWSAlphaBkParam& theme) {
    if (theme.IsEqual(m_skinColor))
        return;
    const bool alphaChanged = theme.m_alpha != m_skinColor.m_alpha;
    m_skinColor = theme;
    Retint();
    if (alphaChanged)
        g_skinLib->GetSkinMgr()->ModifyAllSkinAlpha();
    g_skinLib->GetSkinMgr()->InvalidateAllSkin();
}

void CWSkinResObj::SetSkinAlpha(BYTE alpha) {
    CWSAlphaBkParam theme = m_skinColor;
    theme.m_alpha = alpha;
    SetSkinColor(theme);
}

void CWSkinResObj::SelectSkinBg(int index) {
    if (index == g_skinBgMgr->GetSkin())
        return;
    g_skinBgMgr->SetSkin(index);
    const COLORREF color = g_skinBgMgr->GetSkinColor();
    if (color == kNoColor)
        return;
    m_skinColor.m_color = color;
    Retint();
    g_skinLib->GetSkinMgr()->InvalidateAllSkin();
}

void CWSkinResObj::Retint() {
    const COLORREF color = m_skinColor.m_color;
    const COLORREF skinColor = g_skinBgMgr->GetSkinColor();
    g_imgMgr->SetGlobalModifier(NewModifier(kStockTheme.m_color, color), kImgModifierTheme);
    g_imgMgr->SetGlobalModifier(skinColor == kNoColor ? CImObj() : NewModifier(skinColor, color), kImgModifierSkinBg);
    g_imgMgr->RetintAll();
}

int CWSkinResObj::IsSkinColorLight() {
    return g_imgMgr->GetGlobalModifier().IsNotNull() && IsLight(m_skinColor.m_color);
}

COLORREF CWSkinResObj::AdjustTextColor(COLORREF color, int adjust, float share) {
    if (!adjust || g_imgMgr->GetGlobalModifier().IsNull())
        return color;
    const int channels[] = {GetRValue(color), GetGValue(color), GetBValue(color)};
    const int mean = (channels[0] + channels[1] + channels[2]) / 3;
    if (std::ranges::any_of(channels, [&](int channel) { return std::abs(channel - mean) >= kGreyTolerance; }))
        return ImgMgr_ModifyColor(color);

    const bool onLight = IsLight(BlendColor(m_skinColor.m_color, m_skinColor.m_color2, 1 - share));
    const int inverse = 255 - mean;
    return (onLight ? mean > kMiddleGrey : mean < kMiddleGrey) ? RGB(inverse, inverse, inverse) : color;
}

void CWSkinResObj::RGBToHSL(float red, float green, float blue, float* hue, float* saturation, float* lightness) {
    const auto [least, most] = std::minmax<double>({red, green, blue});
    *hue = static_cast<float>(Hue(red, green, blue));
    *saturation = most == 0 ? 0 : static_cast<float>(1 - least / most);
    *lightness = static_cast<float>(most / 255);
}
