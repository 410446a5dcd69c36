#pragma once

// Window layouts of the office's programs are measured in twips: 1440 to
// the inch, 15 to the pixel at 96 dots per inch.
namespace Twips {

constexpr int PerPixel = 15;

// Nearest whole pixel (negative values too).
constexpr int toPixels(int twips)
{
    return twips >= 0 ? (twips + PerPixel / 2) / PerPixel : -((-twips + PerPixel / 2) / PerPixel);
}

}  // namespace Twips
