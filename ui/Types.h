// Small value types of the form layer: colours, fonts, pens, brushes,
// rectangles, window messages and the enumerations of the form properties.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Messages.h"

namespace ui {

// ---------------------------------------------------------------------------
// Colours: 0x00BBGGRR, the byte order of the platform colour values the forms
// were written with (red 235, green 233, blue 237 is 15591915).
using TColor = std::uint32_t;

constexpr TColor RGBColor(int r, int g, int b) {
    return TColor(r & 0xFF) | (TColor(g & 0xFF) << 8) | (TColor(b & 0xFF) << 16);
}
constexpr int RedOf(TColor c) { return int(c & 0xFF); }
constexpr int GreenOf(TColor c) { return int((c >> 8) & 0xFF); }
constexpr int BlueOf(TColor c) { return int((c >> 16) & 0xFF); }

constexpr TColor clBlack = RGBColor(0, 0, 0);
constexpr TColor clWhite = RGBColor(255, 255, 255);
constexpr TColor clRed = RGBColor(255, 0, 0);
constexpr TColor clLime = RGBColor(0, 255, 0);
constexpr TColor clGreen = RGBColor(0, 128, 0);
constexpr TColor clBlue = RGBColor(0, 0, 255);
constexpr TColor clNavy = RGBColor(0, 0, 128);
constexpr TColor clMaroon = RGBColor(128, 0, 0);
constexpr TColor clYellow = RGBColor(255, 255, 0);
constexpr TColor clGray = RGBColor(128, 128, 128);
constexpr TColor clSilver = RGBColor(192, 192, 192);
// The system colours are fixed values here.
constexpr TColor clBtnFace = RGBColor(240, 240, 240);
constexpr TColor clWindow = clWhite;
constexpr TColor clWindowText = clBlack;

// ---------------------------------------------------------------------------
// Fonts. Size is the character height in pixels (a form description's font
// height -16 is Size 16).
struct TFont {
    std::string Name = "MS Sans Serif";
    int Size = 11;
    bool Bold = false;
    TColor Color = clWindowText;
    bool operator==(const TFont&) const = default;
};

enum TPenStyle { psSolid, psClear, psDot };
struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
    bool operator==(const TPen&) const = default;
};

enum TBrushStyle { bsSolid, bsClear };
struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
    bool operator==(const TBrush&) const = default;
};

// Left/Top inclusive, Right/Bottom exclusive.
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TRect&) const = default;
};
inline TRect Rect(int left, int top, int right, int bottom) { return TRect{left, top, right, bottom}; }

// ---------------------------------------------------------------------------
// Property enumerations.
enum TCursor { crDefault, crHandPoint };
enum TAlignment { taLeftJustify, taCenter, taRightJustify };
enum TBevelCut { bvNone, bvLowered, bvRaised };
enum TShapeType { stRectangle, stRoundRect, stEllipse };

// Form frames. The frame sizes that Width/Height add to the client size are
// TForm::FrameOf (see Forms.h).
enum TFormBorderStyle { bsNone, bsSingle, bsDialog, bsSizeable };
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
enum TPosition { poDesigned, poScreenCenter, poMainFormCenter, poOwnerFormCenter };
enum TCloseAction { caNone, caHide, caFree };

// Modal results share the values of the message boxes.
using platform::mrCancel;
using platform::mrNo;
using platform::mrNone;
using platform::mrOk;
using platform::mrYes;
using TModalResult = int;

// ---------------------------------------------------------------------------
// Window messages posted to forms.
using THandle = std::uint64_t;  // 0 is no window
constexpr unsigned WM_USER = 0x0400;

struct TMessage {
    unsigned Msg = 0;
    std::uintptr_t WParam = 0;
    std::intptr_t LParam = 0;
    std::intptr_t Result = 0;
};

}  // namespace ui
