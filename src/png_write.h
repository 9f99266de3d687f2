// PNG writing of a bitmap: 8-bit RGB, palettized pixels written in their host colours.
#pragma once

struct FakeFileHandle;
struct Bitmap;

// Writes the whole bitmap as a PNG image into the open file; 1 on success, 0 on failure.
int png_save_snapshot(FakeFileHandle* file, const Bitmap* bitmap);
