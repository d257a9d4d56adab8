// Draws the event wizard pictures (watermark.png, header.png). Not part of the build; rerun by
// hand:
//   g++ -std=c++17 -fPIC make_pictures.cpp $(pkg-config --cflags --libs Qt6Gui) &&
//   QT_QPA_PLATFORM=offscreen ./a.out
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

static void waves(QPainter& p, int w, int top, int rows, QColor c)
{
    for (int r = 0; r < rows; ++r) {
        QPainterPath path;
        const double y0 = top + r * 14;
        path.moveTo(0, y0);
        for (int x = 0; x <= w; x += 2)
            path.lineTo(x, y0 + 4 * std::sin((x + r * 11) / 9.0));
        QPen pen(c);
        pen.setWidthF(2.0);
        p.setPen(pen);
        p.drawPath(path);
    }
}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    {
        // The watermark is opaque RGB32, fully covered by a vertical gradient running from one
        // blue at the top to another at the bottom.
        QImage img(164, 314, QImage::Format_RGB32);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 0, 314);
        g.setColorAt(0, QColor(0, 92, 168));
        g.setColorAt(1, QColor(0, 168, 196));
        p.fillRect(img.rect(), g);
        waves(p, 164, 200, 8, QColor(255, 255, 255, 90));
        // Swimmer: a head and two arms above the water line.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 214, 170));
        p.drawEllipse(QPointF(82, 170), 12, 12);
        QPen arm(QColor(255, 214, 170));
        arm.setWidth(7);
        arm.setCapStyle(Qt::RoundCap);
        p.setPen(arm);
        p.drawLine(QPointF(72, 176), QPointF(50, 128));
        p.drawLine(QPointF(92, 176), QPointF(114, 128));
        p.setPen(QColor(255, 255, 255));
        QFont f("DejaVu Sans", 16, QFont::Bold);
        p.setFont(f);
        p.drawText(QRect(0, 30, 164, 40), Qt::AlignCenter, "Aquavox");
        f.setPointSize(9);
        f.setBold(false);
        p.setFont(f);
        p.drawText(QRect(0, 62, 164, 20), Qt::AlignCenter, "Event Wizard");
        p.end();
        img.save("watermark.png");
    }
    {
        // The header uses ARGB32 with a transparent fill, so only the circle shows.
        QImage img(49, 49, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 120, 190));
        p.drawEllipse(QRectF(1, 1, 47, 47));
        // Clipping to the same circle keeps the two wave lines, at y 28 and 42, inside it. The
        // head is drawn afterwards, over the waves.
        p.setClipRegion(QRegion(QRect(1, 1, 47, 47), QRegion::Ellipse));
        waves(p, 49, 28, 2, QColor(255, 255, 255, 200));
        p.setBrush(QColor(255, 214, 170));
        p.drawEllipse(QPointF(24.5, 20), 6, 6);
        p.end();
        // Both images are saved into the working directory under fixed names.
        img.save("header.png");
    }
    return 0;
}
