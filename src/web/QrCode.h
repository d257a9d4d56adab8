#pragma once
// A QR code of a short text (the pages' address), drawn black on white with its quiet zone.

#include <QImage>
#include <QString>

namespace web {

// `scale` pixels per module; a null image when the text cannot be encoded.
QImage qrImage(const QString& text, int scale = 6);

} // namespace web
