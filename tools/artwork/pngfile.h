// PNG files for previews: 8-bit RGB, no interlace, each row unfiltered, the
// image data in stored (uncompressed) deflate blocks.
#pragma once

#include "bmpfile.h"
#include "image.h"

// image as the bytes of a PNG file; an empty image gives an empty result.
Bytes encodePng(const Image& image);
