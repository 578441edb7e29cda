/*
 * Resets the shared theme after a test, taking the skin off first and then setting the colour that
 * was current at construction.
 */
#pragma once

#include <gmock/gmock.h>

#include "support/Pictures.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/WSkinBackground.h"

/// Leaves the theme as it found it.
class ThemeFixture : public testing::Test {
protected:
    ~ThemeFixture() override {
        g_skinRes->SelectSkinBg(0);
        g_skinRes->SetSkinColor(m_previous);
    }

    static void SetTheme(COLORREF color) { g_skinRes->SetSkinColor({.m_color = color}); }

private:
    CWSAlphaBkParam m_previous = g_skinRes->GetSkinColorParam();
};
