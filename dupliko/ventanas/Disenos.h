#pragma once

// The window designs in one table: each window's outer size and the places of
// its controls, in twips (left, top, width, height), named as the designs name
// them. The windows are built from it; the tests find the controls by it.

#include "Disposicion.h"

#include <array>

namespace Diseno {

/// A window's outer size in twips.
struct Tamano {
    double ancho = 0;
    double alto = 0;
};

/// The board's is its size before it is maximised.
inline constexpr Tamano TamanoForm1{4665, 3990};
inline constexpr Tamano TamanoForm2{9600, 7200};
inline constexpr Tamano TamanoForm3{6750, 4215};
inline constexpr Tamano TamanoForm4{7755, 4620};
inline constexpr Tamano TamanoForm5{5865, 5835};

/// The pair-count window.
namespace Form1 {
inline constexpr std::array<RectTwips, 4> Command1{{{600, 240, 3135, 735},
                                                    {600, 1080, 3135, 735},
                                                    {600, 1920, 3135, 735},
                                                    {600, 2760, 3135, 735}}};
} // namespace Form1

/// The board; its player labels and second score box move when it deals.
namespace Form2 {
inline constexpr std::array<RectTwips, 2> Label1{{{0, 0, 4095, 615}, {6240, -120, 4455, 615}}};
inline constexpr std::array<RectTwips, 2> Text1{{{360, 0, 495, 375}, {7200, 0, 495, 420}}};
/// Label 0's left once dealt, and the top of both labels.
inline constexpr double LeftLabel1_0 = 900;
inline constexpr double TopLabel1 = -25;
/// Score box 1 once dealt: this far left of label 1, and this high.
inline constexpr double SeparacionText1_1 = 700;
inline constexpr double AltoText1_1 = 360;
} // namespace Form2

/// The players window.
namespace Form3 {
inline constexpr std::array<RectTwips, 2> Command1{
    {{720, 360, 5175, 1575}, {720, 2040, 5175, 1455}}};
inline constexpr RectTwips Command2{2160, 3240, 2295, 495};
inline constexpr RectTwips Text2{1680, 1320, 3375, 495};
inline constexpr RectTwips Label2{120, 1320, 1455, 495};
inline constexpr std::array<RectTwips, 2> Frame1{{{720, 840, 5175, 2055}, {720, 360, 5175, 2415}}};
inline constexpr std::array<RectTwips, 2> Text1{{{1440, 480, 3375, 495}, {1680, 480, 3375, 495}}};
inline constexpr std::array<RectTwips, 2> Label1{{{240, 600, 1335, 375}, {120, 600, 1575, 375}}};
} // namespace Form3

/// The end-of-game window.
namespace Form4 {
inline constexpr RectTwips Label1{960, 480, 5895, 1095};
inline constexpr RectTwips Label2{960, 1920, 6015, 1215};
inline constexpr RectTwips Command1{240, 3480, 3855, 975};
inline constexpr RectTwips Command2{4320, 3480, 3135, 975};
} // namespace Form4

/// The splash window.
namespace Form5 {
inline constexpr RectTwips WebBrowser1{600, 480, 4575, 2055};
/// The title ("Label1_titulo") and the date ("Label1_fecha").
inline constexpr std::array<RectTwips, 2> Label1{{{1320, 2880, 3015, 615}, {240, 4200, 5055, 615}}};
inline constexpr RectTwips Command1{480, 4920, 4815, 615};
} // namespace Form5

} // namespace Diseno
