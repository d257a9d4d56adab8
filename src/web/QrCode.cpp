/*
 * Encodes the text as UTF-8 with libqrencode and paints each dark module as a scale-by-scale black
 * square on a white grayscale image, with a four-module margin.
 */
#include "web/QrCode.h"

#include <memory>
#include <qrencode.h>

namespace web {

QImage qrImage(const QString& text, int scale)
{
    const QByteArray utf8 = text.toUtf8();
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(utf8.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), &QRcode_free);
    if (!code || scale < 1)
        return {};
    constexpr int kQuiet = 4; // modules of white around the code, as readers expect
    const int modules = code->width;
    // A 21-module code at scale 6 gives (21 + 8) × 6 = 174 pixels a side.
    const int side = (modules + 2 * kQuiet) * scale;
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(255);
    for (int y = 0; y < modules; ++y)
        for (int x = 0; x < modules; ++x) {
            if (!(code->data[y * modules + x] & 1))
                continue;
            for (int dy = 0; dy < scale; ++dy) {
                uchar* line = image.scanLine((y + kQuiet) * scale + dy);
                for (int dx = 0; dx < scale; ++dx)
                    line[(x + kQuiet) * scale + dx] = 0;
            }
        }
    return image;
}

} // namespace web
