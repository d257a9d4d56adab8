// Draws the report pages' logo (logo.png, written out as VelLogo.bmp beside every page). Not part
// of the build; rerun by hand:
//   g++ -std=c++17 -fPIC make_logo.cpp $(pkg-config --cflags --libs Qt6Gui) &&
//   QT_QPA_PLATFORM=offscreen ./a.out
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QImage image(180, 64, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient water(0, 0, 0, 64);
    water.setColorAt(0.0, QColor(0x2b, 0x7b, 0xc0));
    water.setColorAt(1.0, QColor(0x0b, 0x3d, 0x6e));
    p.setBrush(water);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(2, 2, 176, 60), 10, 10);
    for (int r = 0; r < 3; ++r) {
        QPainterPath path;
        const double y0 = 40 + r * 7;
        path.moveTo(8, y0);
        for (int x = 8; x <= 172; x += 2)
            path.lineTo(x, y0 + 2.5 * std::sin((x + r * 9) / 7.0));
        QPen pen(QColor(255, 255, 255, 200 - r * 50));
        pen.setWidthF(1.6);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    QFont font(QStringLiteral("DejaVu Sans"), 20, QFont::Bold);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 4, 180, 34), Qt::AlignCenter, QStringLiteral("AQUAVOX"));
    p.end();
    return image.save(QStringLiteral("logo.png")) ? 0 : 1;
}
