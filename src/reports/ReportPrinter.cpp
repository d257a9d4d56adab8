/*
 * Lays a report's print document out on a paged Qt device and paints it. A Layout first measures,
 * for that one device, the fonts, the block at the top of each page (meet lines, title, status and
 * rule), the footer and optional signature band, and every table's column edges and row heights.
 * planPages turns those heights into pages of row spans, and paint walks them, drawing the page
 * furniture and then the spans and notes in the body. Measuring and painting call the same height
 * functions on the same texts, so the planned spans fit what is drawn. paintReport wraps a
 * QPainter around any paged device, and reportPdf uses it with a QPdfWriter writing into memory.
 */
#include "reports/ReportPrinter.h"

#include "reports/CGenericPrintOut.h"
#include "reports/PrintPagination.h"
#include "reports/ResultStatus.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <numeric>

namespace reports {

namespace {

// Applied to all four sides by pageLayoutFor, for both the printer and the PDF writer.
constexpr double kMarginMm = 12.0;
const QColor kHeadFill(211, 211, 211);   // the pages' LIGHTGREY
const QColor kShadedFill(228, 238, 248); // a paler LIGHTBLUE, kind to toner
const QColor kRule(120, 120, 120);

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

// The report's title as a heading: the page titles keep the blanks of the catalogue
// (" Figures Results "), paper does not.
QString titleLine(const CGenericPrintOut& report)
{
    // simplified() trims the ends and collapses inner runs of blanks, so " Figures Results "
    // becomes "Figures Results".
    const QString title = qs(report.title()).simplified();
    const QString event = qs(report.printDocument().subtitle).trimmed();
    // The dash and event are added only when the document's subtitle is not blank after trimming.
    return event.isEmpty() ? title : title + QStringLiteral(" \u2014 ") + event;
}

// Every cell is top-aligned, so a short cell sits level with the first line of a wrapped
// neighbour; Left falls through to the same result as any value the switch does not name.
int alignmentOf(CellAlign align)
{
    switch (align) {
    case CellAlign::Center:
        return Qt::AlignHCenter | Qt::AlignTop;
    case CellAlign::Right:
        return Qt::AlignRight | Qt::AlignTop;
    case CellAlign::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

// Everything measured for one report on one device: fonts, the page's parts and each table's
// column edges and row heights, in the device's units.
class Layout
{
public:
    // m_mm and m_pt turn millimetres and points into device units from the vertical logical DPI:
    // at 300 dpi one point is 300 / 72 ≈ 4.17 units and one millimetre ≈ 11.8. Every length below
    // is in these units, measured from the device's own width and height.
    Layout(const CGenericPrintOut& report, const std::string& madeAt, QPaintDevice& device)
        : m_report(report), m_doc(report.printDocument()), m_madeAt(qs(madeAt)), m_device(device),
          m_mm(device.logicalDpiY() / 25.4), m_pt(device.logicalDpiY() / 72.0)
    {
        // Latin, Greek and Cyrillic from DejaVu Sans; Japanese and Chinese from Noto Sans CJK
        // (scripts/install-deps.sh installs it), in the order of the report's language.
        QStringList families = {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("Arial")};
        // The first CJK family listed wins for characters both fonts cover, so a Chinese report
        // puts the simplified-Chinese font first and every other language the Japanese one.
        if (report.words().code() == "zh_CN")
            families << QStringLiteral("Noto Sans CJK SC") << QStringLiteral("Noto Sans CJK JP");
        else
            families << QStringLiteral("Noto Sans CJK JP") << QStringLiteral("Noto Sans CJK SC");
        const auto font = [&](double points, bool bold) {
            QFont f;
            f.setFamilies(families);
            f.setPointSizeF(points);
            f.setBold(bold);
            // Plain letters, no ligatures: the text of a PDF is searched and copied ("ffi").
            f.setStyleStrategy(QFont::PreferNoShaping);
            return f;
        };
        m_body = font(8.0, false);
        m_head = font(7.5, true);
        m_tableHeading = font(9.5, true);
        m_meetName = font(11.0, true);
        m_meetLine = font(8.5, false);
        m_title = font(13.0, true);
        m_status = font(9.5, true);
        m_footer = font(7.0, false);
        m_padX = 1.5 * m_pt;
        m_padY = 1.2 * m_pt;
        m_width = device.width();
        m_height = device.height();
        // measureFurniture must run first: it fixes m_bodyTop, m_bodyBottom and the notes' height
        // that paint relies on; measureTables needs the fonts and padding set above.
        measureFurniture();
        measureTables();
    }

    // Returns the number of pages painted, or 0 as soon as the device refuses a new page.
    int paint(QPainter& painter, QPagedPaintDevice& device)
    {
        PageFrame frame;
        // The body is the space between the top block's rule gap and the footer or signature band,
        // as measureFurniture set it.
        frame.height = m_bodyBottom - m_bodyTop;
        frame.tableGap = 4.0 * m_pt;
        frame.notesHeight = m_notesHeight;
        // Each table's heading, head and row heights, together with the notes' height, decide how
        // the rows are split into spans and which page carries the notes.
        const std::vector<PlannedPage> pages = planPages(m_heights, frame);
        const int count = static_cast<int>(pages.size());
        for (int p = 0; p < count; ++p) {
            // The first page is already open once the painter has begun, so a page is added only
            // before the second and later ones.
            if (p > 0 && !device.newPage())
                return 0;
            paintFurniture(painter, p + 1, count);
            double y = m_bodyTop;
            for (const PageSpan& span : pages[static_cast<std::size_t>(p)].spans) {
                // The gap separates blocks on the same page; the first block sits right at the
                // body's top.
                if (y > m_bodyTop)
                    y += frame.tableGap;
                y = paintSpan(painter, span, y);
            }
            if (pages[static_cast<std::size_t>(p)].notes) {
                if (y > m_bodyTop)
                    y += frame.tableGap;
                paintNotes(painter, y);
            }
        }
        return count;
    }

private:
    // An empty text still takes one line, so blank cells and empty note lines keep their height.
    // The width is held at 1 or more and the height is left unbounded, so only wrapping decides
    // the result.
    double textHeight(const QFont& font, double width, const QString& text, int flags) const
    {
        const QFontMetricsF fm(font, &m_device);
        if (text.isEmpty())
            return fm.height();
        return fm
            .boundingRect(QRectF(0, 0, std::max(width, 1.0), 1e9), flags | Qt::TextWordWrap, text)
            .height();
    }

    // A text of the page's frame in the report's language.
    QString word(const char* source) const
    {
        // Looked up in the report's context in the report's own language.
        return qs(m_report.words().translate(CGenericPrintOut::kReportContext, source));
    }

    double lineHeight(const QFont& font) const { return QFontMetricsF(font, &m_device).height(); }

    // Built fresh for both measuring and painting, so both must see the same lines. The
    // change-record line is added only when the report has a verdict.
    QStringList notes() const
    {
        QStringList lines;
        for (const std::string& note : m_doc.notes)
            lines << qs(note);
        if (!m_report.recordVerdict().empty())
            lines << word(AQ_TRANSLATE_NOOP("reports", "Change record: %1"))
                         .arg(qs(verdictText(m_report.recordVerdict(), m_report.words())));
        return lines;
    }

    // The heights here mirror paintFurniture step by step: meet lines (the first in the larger
    // font), 1.5 pt, the title, the status, then the rule 2 pt lower and the body 5 pt below the
    // rule. At the bottom the footer takes one line, with 3 pt above it. Signatures add a caption
    // line, 1 pt and 12 mm of signing room. A further 3 pt is left above the band before the body
    // ends.
    void measureFurniture()
    {
        double y = 0.0;
        const std::vector<std::string>& meet = m_report.meetHeading();
        for (std::size_t i = 0; i < meet.size(); ++i)
            y += textHeight(i == 0 ? m_meetName : m_meetLine, m_width, qs(meet[i]), 0);
        if (!meet.empty())
            y += 1.5 * m_pt;
        y += textHeight(m_title, m_width, titleLine(m_report), 0);
        if (!m_report.resultStatus().empty())
            y += textHeight(m_status, m_width, qs(m_report.resultStatus()), 0);
        m_ruleTop = y + 2.0 * m_pt;
        m_bodyTop = m_ruleTop + 5.0 * m_pt;

        m_footerTop = m_height - lineHeight(m_footer);
        double bottom = m_footerTop - 3.0 * m_pt;
        if (m_doc.signatures) {
            // Room to sign above each line, the captions under it.
            m_signatureLine = bottom - lineHeight(m_footer) - 1.0 * m_pt;
            bottom = m_signatureLine - 12.0 * m_mm;
        }
        m_bodyBottom = bottom - 3.0 * m_pt;

        // Each note's height plus 1 pt, the same advance paintNotes uses, so the planner reserves
        // exactly what is drawn.
        m_notesHeight = 0.0;
        for (const QString& line : notes())
            m_notesHeight += textHeight(m_body, m_width, line, 0) + 1.0 * m_pt;
    }

    // Column widths are relative shares of the full width, each raised to at least 0.01 so a zero
    // or negative width still gets a sliver and the sum is never zero for a table with columns.
    // Widths 2, 1 and 1 on a width of 1000 give the edges 0, 500, 750 and 1000.
    void measureTables()
    {
        for (const PrintTable& table : m_doc.tables) {
            std::vector<double> edges = {0.0};
            const double shares = std::accumulate(
                table.columns.begin(), table.columns.end(), 0.0,
                [](double sum, const PrintColumn& c) { return sum + std::max(c.width, 0.01); });
            for (const PrintColumn& c : table.columns)
                edges.push_back(edges.back() + m_width * std::max(c.width, 0.01) / shares);
            TableHeights h;
            // A table without a heading reserves no heading room; with one, a line in the heading
            // font plus 2 pt.
            h.heading = table.heading.empty() ? 0.0 : lineHeight(m_tableHeading) + 2.0 * m_pt;
            // A null row stands for the column heads, which are measured in the bold head font.
            h.head = rowHeight(table, edges, nullptr);
            for (const PrintRow& row : table.rows) {
                h.rows.push_back(rowHeight(table, edges, &row));
                // Kept beside each row's height so the planner does not break a page between this
                // row and the one before it.
                h.keepWithPrevious.push_back(row.keepWithPrevious);
            }
            m_edges.push_back(std::move(edges));
            m_heights.push_back(std::move(h));
        }
    }

    // The cells of a row (or, without one, of the column heads) with their edges.
    struct Cell
    {
        double left;
        double right;
        QString text;
        int flags;
    };
    // A row with fewer cells than columns prints the missing ones empty. When spanFrom names a
    // column, that cell runs to the table's right edge, always left-aligned, and any later cells
    // of the row are dropped: with 5 columns and spanFrom 1, column 0 keeps its edges and one cell
    // covers edges[1] to edges[5].
    std::vector<Cell> cellsOf(const PrintTable& table, const std::vector<double>& edges,
                              const PrintRow* row) const
    {
        std::vector<Cell> cells;
        const std::size_t columns = table.columns.size();
        for (std::size_t i = 0; i < columns; ++i) {
            const CellAlign align = table.columns[i].align;
            if (!row) {
                cells.push_back(
                    {edges[i], edges[i + 1], qs(table.columns[i].head), alignmentOf(align)});
                continue;
            }
            const QString text = i < row->cells.size() ? qs(row->cells[i]) : QString();
            if (row->spanFrom >= 0 && i == static_cast<std::size_t>(row->spanFrom)) {
                cells.push_back({edges[i], edges[columns], text, alignmentOf(CellAlign::Left)});
                break;
            }
            cells.push_back({edges[i], edges[i + 1], text, alignmentOf(align)});
        }
        return cells;
    }

    // The tallest wrapped cell, never less than one line, plus top and bottom padding. Each cell
    // wraps within its width less the padding on both sides, the same box paintRow draws into.
    double rowHeight(const PrintTable& table, const std::vector<double>& edges,
                     const PrintRow* row) const
    {
        const QFont& font = row ? m_body : m_head;
        double tallest = lineHeight(font);
        for (const Cell& cell : cellsOf(table, edges, row))
            tallest = std::max(tallest, textHeight(font, cell.right - cell.left - 2 * m_padX,
                                                   cell.text, cell.flags));
        return tallest + 2 * m_padY;
    }

    // The head row is filled grey, shaded rows pale blue and others not at all. Each cell is
    // clipped to its own column so overlong text cannot spill into a neighbour, and a thin rule
    // closes every row. Returns the y under the row.
    double paintRow(QPainter& painter, const PrintTable& table, const std::vector<double>& edges,
                    const PrintRow* row, double y, double height)
    {
        const QRectF line(0, y, m_width, height);
        if (!row)
            painter.fillRect(line, kHeadFill);
        else if (row->shaded)
            painter.fillRect(line, kShadedFill);
        painter.setFont(row ? m_body : m_head);
        for (const Cell& cell : cellsOf(table, edges, row)) {
            const QRectF box(cell.left + m_padX, y + m_padY, cell.right - cell.left - 2 * m_padX,
                             height - 2 * m_padY);
            painter.save();
            painter.setClipRect(QRectF(cell.left, y, cell.right - cell.left, height));
            painter.drawText(box, cell.flags | Qt::TextWordWrap, cell.text);
            painter.restore();
        }
        painter.save();
        painter.setPen(QPen(kRule, 0.3 * m_pt));
        painter.drawLine(QPointF(0, y + height), QPointF(m_width, y + height));
        painter.restore();
        return y + height;
    }

    double paintSpan(QPainter& painter, const PageSpan& span, double y)
    {
        // span.table indexes m_doc.tables, m_edges and m_heights alike, since measureTables pushes
        // one entry into each per table in the same order.
        const PrintTable& table = m_doc.tables[span.table];
        const std::vector<double>& edges = m_edges[span.table];
        const TableHeights& h = m_heights[span.table];
        if (!table.heading.empty()) {
            painter.setFont(m_tableHeading);
            // A span that continues a table from an earlier page marks its heading as continued.
            const QString heading =
                span.continued
                    ? word(AQ_TRANSLATE_NOOP("reports", "%1 (continued)")).arg(qs(table.heading))
                    : qs(table.heading);
            painter.drawText(QRectF(0, y, m_width, h.heading), Qt::AlignLeft | Qt::AlignTop,
                             heading);
            y += h.heading;
        }
        // The column heads are repeated at the top of every span, continued or not.
        y = paintRow(painter, table, edges, nullptr, y, h.head);
        // Rows run from firstRow up to, but not including, endRow.
        for (std::size_t r = span.firstRow; r < span.endRow; ++r)
            y = paintRow(painter, table, edges, &table.rows[r], y, h.rows[r]);
        return y;
    }

    void paintNotes(QPainter& painter, double y)
    {
        painter.setFont(m_body);
        // Each line's height is measured again here as in measureFurniture, so the notes take the
        // room the planner reserved.
        for (const QString& line : notes()) {
            const double height = textHeight(m_body, m_width, line, 0);
            painter.drawText(QRectF(0, y, m_width, height), Qt::AlignLeft | Qt::TextWordWrap, line);
            y += height + 1.0 * m_pt;
        }
    }

    // Draws the same top block measureFurniture measured. The status's height is not added to y
    // because the rule is drawn at the fixed m_ruleTop.
    void paintFurniture(QPainter& painter, int page, int pages)
    {
        double y = 0.0;
        const std::vector<std::string>& meet = m_report.meetHeading();
        for (std::size_t i = 0; i < meet.size(); ++i) {
            const QFont& font = i == 0 ? m_meetName : m_meetLine;
            const double height = textHeight(font, m_width, qs(meet[i]), 0);
            painter.setFont(font);
            painter.drawText(QRectF(0, y, m_width, height), Qt::AlignLeft | Qt::TextWordWrap,
                             qs(meet[i]));
            y += height;
        }
        if (!meet.empty())
            y += 1.5 * m_pt;
        const QString title = titleLine(m_report);
        double height = textHeight(m_title, m_width, title, 0);
        painter.setFont(m_title);
        painter.drawText(QRectF(0, y, m_width, height), Qt::AlignLeft | Qt::TextWordWrap, title);
        y += height;
        if (!m_report.resultStatus().empty()) {
            const QString status = qs(m_report.resultStatus());
            height = textHeight(m_status, m_width, status, 0);
            painter.setFont(m_status);
            painter.drawText(QRectF(0, y, m_width, height), Qt::AlignLeft | Qt::TextWordWrap,
                             status);
        }
        painter.save();
        painter.setPen(QPen(Qt::black, 0.6 * m_pt));
        painter.drawLine(QPointF(0, m_ruleTop), QPointF(m_width, m_ruleTop));
        painter.restore();

        const double footerHeight = lineHeight(m_footer);
        if (m_doc.signatures) {
            // Each signature line is 70 mm long but at most 40% of the width, one at the left edge
            // and one at the right, so the two never meet; their captions sit 1 pt below them.
            const double length = std::min(70.0 * m_mm, m_width * 0.4);
            painter.save();
            painter.setPen(QPen(Qt::black, 0.5 * m_pt));
            painter.drawLine(QPointF(0, m_signatureLine), QPointF(length, m_signatureLine));
            painter.drawLine(QPointF(m_width - length, m_signatureLine),
                             QPointF(m_width, m_signatureLine));
            painter.restore();
            painter.setFont(m_footer);
            const double captionTop = m_signatureLine + 1.0 * m_pt;
            painter.drawText(QRectF(0, captionTop, length, footerHeight), Qt::AlignLeft,
                             word(AQ_TRANSLATE_NOOP("reports", "Referee")));
            painter.drawText(QRectF(m_width - length, captionTop, length, footerHeight),
                             Qt::AlignLeft, word(AQ_TRANSLATE_NOOP("reports", "Chief Recorder")));
        }
        painter.save();
        painter.setPen(QPen(kRule, 0.4 * m_pt));
        // The footer's rule lies 1.5 pt above the footer line.
        painter.drawLine(QPointF(0, m_footerTop - 1.5 * m_pt),
                         QPointF(m_width, m_footerTop - 1.5 * m_pt));
        painter.restore();
        painter.setFont(m_footer);
        // All three footer texts share one box and differ only in alignment: the time made on the
        // left, the page count centred, the record head on the right. The left and right texts are
        // drawn only when there is something to print.
        const QRectF foot(0, m_footerTop, m_width, footerHeight);
        if (!m_madeAt.isEmpty())
            painter.drawText(foot, Qt::AlignLeft | Qt::AlignTop,
                             word(AQ_TRANSLATE_NOOP("reports", "Made %1")).arg(m_madeAt));
        painter.drawText(foot, Qt::AlignHCenter | Qt::AlignTop,
                         word(AQ_TRANSLATE_NOOP("reports", "Page %1 of %2")).arg(page).arg(pages));
        if (!m_report.recordHead().empty())
            painter.drawText(foot, Qt::AlignRight | Qt::AlignTop,
                             word(AQ_TRANSLATE_NOOP("reports", "Record head: %1"))
                                 .arg(qs(m_report.recordHead())));
    }

    const CGenericPrintOut& m_report;
    const PrintDocument& m_doc;
    QString m_madeAt;
    QPaintDevice& m_device;
    double m_mm;
    double m_pt;
    QFont m_body, m_head, m_tableHeading, m_meetName, m_meetLine, m_title, m_status, m_footer;
    double m_padX = 0.0;
    double m_padY = 0.0;
    double m_width = 0.0;
    double m_height = 0.0;
    double m_ruleTop = 0.0;
    double m_bodyTop = 0.0;
    double m_bodyBottom = 0.0;
    double m_footerTop = 0.0;
    double m_signatureLine = 0.0;
    double m_notesHeight = 0.0;
    std::vector<std::vector<double>> m_edges;
    std::vector<TableHeights> m_heights;
};

// The orientation comes from the report's print document, the size from the paper, with equal
// margins in millimetres.
QPageLayout pageLayoutFor(const CGenericPrintOut& report, Paper paper)
{
    return QPageLayout(
        pageSizeOf(paper),
        report.printDocument().landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
}

} // namespace

Paper localePaper()
{
    // Passes LC_ALL, LC_PAPER and LANG to paperLocaleName; an unset variable comes through as an
    // empty string.
    return paperForLocale(paperLocaleName(qEnvironmentVariable("LC_ALL").toStdString(),
                                          qEnvironmentVariable("LC_PAPER").toStdString(),
                                          qEnvironmentVariable("LANG").toStdString()));
}

QPageSize pageSizeOf(Paper paper)
{
    // Any paper other than Letter is treated as A4.
    return QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4);
}

// Only the page and the document's names are set; the printer itself is left to the operator's
// choice.
void setUpPrinter(QPrinter& printer, const CGenericPrintOut& report, Paper paper)
{
    printer.setPageLayout(pageLayoutFor(report, paper));
    printer.setDocName(titleLine(report));
    printer.setCreator(QStringLiteral("Aquavox"));
}

// Returns 0 when the painter cannot begin on the device, and also when ending the painting fails,
// even if pages were painted. The layout is measured only after painting has begun.
int paintReport(const CGenericPrintOut& report, const std::string& madeAt,
                QPagedPaintDevice& device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    Layout layout(report, madeAt, device);
    const int pages = layout.paint(painter, device);
    return painter.end() ? pages : 0;
}

QByteArray reportPdf(const CGenericPrintOut& report, const std::string& madeAt, Paper paper,
                     int* pages)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    int count = 0;
    {
        // The writer lives only in this block, so it is destroyed before the buffer is closed and
        // its bytes returned.
        QPdfWriter writer(&buffer);
        // At 300 dpi a point is about 4.17 device units, which sets every measurement in the
        // layout.
        writer.setResolution(300);
        writer.setPageLayout(pageLayoutFor(report, paper));
        writer.setTitle(titleLine(report));
        writer.setCreator(QStringLiteral("Aquavox"));
        count = paintReport(report, madeAt, writer);
    }
    buffer.close();
    // The page count is handed back even when it is 0.
    if (pages)
        *pages = count;
    // A run that painted no pages gives an empty array rather than a partial file.
    return count > 0 ? bytes : QByteArray();
}

} // namespace reports
