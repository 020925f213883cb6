#pragma once
// The program's icon, rendered at build time from app/desktop/bancotecnico.svg
// at the sizes a desktop's icon theme asks for (tools/bakeicons.cpp): the
// same pictures the menu entry shows, compiled in as pixels for the window
// icon: decoding the PNG files at every start-up would cost more than
// copying them.

struct BakedIcon {
    int size;                    // its width and height, in pixels
    const unsigned char *pixels; // premultiplied ARGB, 32 bits each
};
extern const BakedIcon bakedIcons[];
extern const int bakedIconCount;
