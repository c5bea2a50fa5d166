// Sizes and positions given in twips, at 15 twips per pixel.
#pragma once

constexpr int TwipsPerPixel = 15;

constexpr int ToPixels(int twips)
{
    return twips / TwipsPerPixel;
}

constexpr int ToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}
