#pragma once

// A PNG that any PNG reader reads and that decodes without inflating or
// unfiltering: its picture data is kept in stored (uncompressed) deflate
// blocks, every row with filter type 0 (none). A reader then only copies
// the rows, several times faster than it decodes a compressed picture: the
// form for the backgrounds a program shows at start, whose decoding the
// first paint would otherwise wait for. The file is about 6 MB for an
// opaque 1920 x 1080 picture (3 bytes a pixel), against some 250 kB
// compressed.

#include <QByteArray>
#include <QImage>

namespace zev {

// The bytes of a picture as an 8-bit PNG, RGB or (with an alpha channel)
// RGBA, with its resolution (pHYs) when it has one, as Qt's own encoder
// writes them. Empty for a null picture.
QByteArray CodificaPngSinComprimir(const QImage& imagen);

}  // namespace zev
